#pragma once

#include "common/SettingsFormat.h"
#include "forms/Form.h"

#include <array>

class CommandButton;
class Label;
class TextBox;

namespace Browser {

// The bookmark editor: a name box and an address box for each of the ten
// local bookmarks of the browser, kept in KVTconfig.ini (section wzi, keys
// name1..name10 and url1..url10). Edits stay in the boxes until "应 用" or
// "确 定" writes all twenty keys and refreshes the shared browser window's
// bookmark entries; every other way out drops them. The boxes keep only what
// the settings file can hold (no line breaks, only GBK characters).
//
// One program-wide instance (Browser::showBookmarkEditor), shown modeless.
class Edit : public Form {
    Q_OBJECT
public:
    Edit();

    std::array<Label*, 2 * SettingsFormat::BookmarkCount> Labels;  // Label1 .. Label20
    std::array<TextBox*, SettingsFormat::BookmarkCount> NameBoxes; // Text1 .. Text10
    std::array<TextBox*, SettingsFormat::BookmarkCount> UrlBoxes;  // Text1_1 .. Text10_1
    std::array<CommandButton*, SettingsFormat::BookmarkCount>
        UseCurrentButtons; // Command1 .. Command10: "使用当前页"
    std::array<CommandButton*, SettingsFormat::BookmarkCount>
        DeleteButtons;       // Command11 .. Command20: "删 除"
    CommandButton* qingkong; // 清空全部
    CommandButton* Queding;  // 确 定
    CommandButton* quxiao;   // 取 消
    CommandButton* yingyong; // 应 用

    // Writes the twenty keys as the boxes hold them, in one change of the
    // settings file, then refreshes the shared browser window's entries from
    // what reads back.
    void Apply();

protected:
    void Form_Load() override;

private:
    void UseCurrent_Click(int row);
    void Delete_Click(int row);
    void qingkong_Click();
    void Queding_Click();
};

} // namespace Browser
