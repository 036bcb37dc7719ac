#pragma once

#include "forms/Form.h"

class ProgramLinks;
class Label;
class Line;
class QPlainTextEdit;
class Timer;

// The About window: one borderless window, on top of the others in the lower
// right corner of the screen, that serves as the update notes shown once
// after a new version was installed and as the about-and-documentation window
// of Main's "关于软件" link and the browser's menu. It fades in and out, shows
// the program version and the database's date, a fixed notes text and links:
// three web pages, the database editor KVTdata and two ways to close it.
//
// One program-wide instance, created on first use and shown modeless; shown
// again while it is loaded, it neither moves nor fades in again.
class About : public Form {
    Q_OBJECT
public:
    About();

    // The program-wide instance, created and loaded when there is none.
    static About* instance();
    // Shows the instance as it is: after a load it reads as the update notes
    // ("更新提示 - KVT2012", "本次更新：", "已 阅").
    static void showUpdateNotes();
    // The way in of Main's link and the browser's menu: the documentation
    // captions ("说明文档：", "确 定", "关于 - KVT2012"), then shown.
    static void showDocumentation();
    // Sets ProgramLinks::ShowAbout, through which the other windows open it.
    static void installProgramHooks(ProgramLinks& links);

    Label* Label1;         // "本次更新：", as About "说明文档："
    Label* Label8;         // "版本信息": the version and the database's date
    Label* Guanbi;         // "×": closes the window (关闭)
    QPlainTextEdit* Text1; // the notes text
    Label* Label6;         // "更新客户端": the product's thread on the forum
    Label* Label3;         // "维护数据库": starts KVTdata
    Label* Label2;         // "产品论坛": the product's board on the forum
    Label* Label4;         // "收听微博": the microblog
    Label* Queding;        // "已 阅", as About "确 定": closes the window
    Line* Line1;           // Queding's raised frame under the pointer: white top,
    Line* Line2;           // black bottom,
    Line* Line3;           // white left,
    Line* Line4;           // black right
    Line* Line5;           // the window's edge: white left,
    Line* Line6;           // white top,
    Line* Line7;           // shadowed right,
    Line* Line8;           // shadowed bottom
    Timer* Timer1;         // fade-in step
    Timer* Timer2;         // fade-out step

    int FadeAlpha = 0;

    // The fixed notes text of Text1.
    static QString notesText();
    // "(主程序版本V" + version + " 数据库日期" + date + ")"
    static QString versionLine(const QString& version, const QString& databaseDate);

protected:
    void Form_Load() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Queding_Click();
    void Guanbi_Click();
    void Guanbi_MouseMove();
    void Queding_MouseMove();
    void Form_MouseMove();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label6_Click();

    void StartFadeOut();
    void ShowButtonFrame(bool shown);
};
