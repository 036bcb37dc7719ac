#!/bin/sh
# The latency test of KVT2012 ("选区助手"): pings each server region of the
# game and prints the round trip, so players can pick the nearest region.
# Usage: KVTping.sh [count]   (count of pings per region, 4 when not given)
count=${1:-4}
case "$count" in
  ''|*[!0-9]*) count=4 ;;
esac

# Region name and host, one pair per line.
regions='电信一区 dx1.kvt2012.net
电信二区 dx2.kvt2012.net
网通一区 wt1.kvt2012.net
网通二区 wt2.kvt2012.net
教育网 edu.kvt2012.net'

echo "正在测试各区的网络延迟，每区 $count 次……"
echo "$regions" | while read -r name host; do
  summary=$(ping -n -q -c "$count" -W 2 "$host" 2>&1 | tail -n 1)
  case "$summary" in
    *min/avg/max*) avg=$(echo "$summary" | sed 's|.*= [0-9.]*/\([0-9.]*\)/.*|\1|'); echo "$name  $host  平均 $avg ms" ;;
    *) echo "$name  $host  无法连接" ;;
  esac
done
echo "测试完毕：延迟最小的区最流畅。"
