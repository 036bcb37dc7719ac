#include "app/main/MainPart.h"

#include "forms/Colors.h"
#include "forms/DropDownList.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"
#include "forms/Line.h"

namespace {

const QColor kPaleGreen = Colors::rgb(204, 232, 207);
const QColor kFrameCaption = Colors::rgb(64, 64, 64);

} // namespace

MainPart::MainPart(QWidget* window, const char* name, const QString& caption) : Frame(window)
{
    setObjectName(QString::fromLatin1(name));
    setCaption(caption);
    setCaptionColor(kFrameCaption);
    setBackColor(kPaleGreen);
}

void MainPart::addLines(std::initializer_list<LineRow> lines)
{
    for (const LineRow& row : lines) {
        auto* line = new Line(this);
        line->setPoints(row.x1, row.y1, row.x2, row.y2);
        line->setColor(Colors::rgb(row.red, row.green, row.blue));
    }
}

Label* MainPart::label(const char* name, const QString& caption)
{
    auto* l = new Label(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setCaption(caption);
    return l;
}

DropDownList* MainPart::dropDown(const char* name)
{
    auto* list = new DropDownList(this);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

Label* MainPart::resultLabel(const char* name)
{
    Label* result = label(name);
    result->setBorder(true);
    // The boxes are sized for digits and signs half as wide as a Chinese
    // character: "中投+11跑动+10" just fills 有鞋装's. The window font's are
    // wider, and the box cannot grow past its frame, so its digits are the
    // narrow ones of the same family.
    result->setFont(FormStyle::withHalfWidthLatin(result->font()));
    // One line: a wrapped second attribute would fall below the box and
    // vanish.
    result->setWordWrap(false);
    result->setEnabled(false);
    return result;
}
