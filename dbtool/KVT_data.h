#pragma once

#include "common/IniFile.h"
#include "forms/Form.h"

#include <optional>

class CheckBox;
class CommandButton;
class EditableCombo;
class Frame;
class Label;
class ListBox;
class OptionButton;
class TextBox;
struct DataInformation;

// The window of KVTdata: the database editor. It opens KVTdata.dat in the
// program folder (making it from the template when it is missing), lists the
// characters and teams, and shows one character record at a time in the
// character editor JSshuju; the buttons "切 换" swap the same place for the
// skill editor JNshuju.
//
// The window holds no record of its own: the record is the texts of its
// controls, and every operation reads the file again. Setting a box's text
// from code runs its change handling as typing does (the kit's boxes raise
// Change on every setText), and the record loader relies on that order.
class KVT_data : public Form {
    Q_OBJECT
public:
    KVT_data();
    ~KVT_data() override;

    // Data information.
    Frame* Xinxi;      // 数据信息: the database's information frame
    Label* Label18;    // "修改日期"
    TextBox* Update;   // the database's date of change (修改日期)
    Label* Label33;    // "修改者"
    TextBox* Redactor; // who changed it last (修改者)
    Label* Label34;    // "变更内容"
    TextBox* Change;   // what changed (变更内容)

    // Character editor.
    Frame* JSshuju;              // 角色数据: the character editor
    Label* Label2;               // "姓名"
    EditableCombo* xingming;     // character name (姓名); a new name adds a character
    Label* Label14;              // "性别"
    EditableCombo* xingbie;      // gender (性别), picked from its list only
    Label* Label17;              // "职业"
    EditableCombo* zhiye;        // class (职业), picked from its list only
    Label* Label19;              // "推荐"
    EditableCombo* tuijianzhiye; // recommended position (推荐职业), picked from its list only
    Label* Label15;              // "身高"
    EditableCombo* shengao;      // height (身高), never empty
    Label* Label16;              // "球队"
    EditableCombo* qiudui;       // team (球队)
    Label* Label20;              // "球队成员", one character a line
    ListBox* ListQiudui;         // the team's members; a double-click removes one
    Label* Label31;              // "同类角色", one character a line
    ListBox* ListJuese;          // the characters of the same class (角色); a double-click removes one
    Label* Label1;               // "跑动"
    TextBox* paodong;            // 跑动 value
    Label* Label3;               // "弹跳"
    TextBox* tantiao;            // 弹跳 value
    Label* Label4;               // "对抗"
    TextBox* duikang;            // 对抗 value
    Label* Label5;               // "传球"
    TextBox* chuanqiu;           // 传球 value
    Label* Label6;               // "运球"
    TextBox* yunqiu;             // 运球 value
    Label* Label7;               // "篮板"
    TextBox* lanban;             // 篮板 value
    Label* Label8;               // "盖帽"
    TextBox* gaimao;             // 盖帽 value
    Label* Label9;               // "抢断"
    TextBox* qiangduan;          // 抢断 value
    Label* Label10;              // "中投"
    TextBox* zhongtou;           // 中投 value
    Label* Label11;              // "三分"
    TextBox* sanfen;             // 三分 value
    Label* Label12;              // "灌篮"
    TextBox* guanlan;            // 灌篮 value
    Label* Label13;              // "近投"
    TextBox* jintou;             // 近投 value
    Label* Label21;              // "链接", with a character its name and "专属讨论链接："
    TextBox* lianjie;            // the character's discussion link (链接); a double-click opens it
    CheckBox* Teshu;             // whether a height change gives special abilities (特殊)
    Frame* caozuo;               // 数据操作: the character editor's buttons
    CommandButton* qiehuan;      // "切 换" to the skill editor
    CommandButton* baocun;       // "保 存" the character
    CommandButton* shanchu;      // "删 除" the character
    CommandButton* shuaxin;      // "刷 新": reads the database again, unsaved edits dropped
    Label* Label32;              // "*能力为1级；若职业可选则填写中等身高F能力"

    // Skill editor.
    Frame* JNshuju;                 // 技能数据: the skill editor, in JSshuju's place
    Frame* Frame1;                  // the position buttons' strip
    OptionButton* C;                // the position whose skills are listed: C
    OptionButton* PF;               // PF
    OptionButton* SF;               // SF
    OptionButton* SG;               // SG
    OptionButton* PG;               // PG
    Label* Label30;                 // "职业技能与动作讨论链接："
    TextBox* lianjie2;              // the position's discussion link; a double-click opens it
    Label* Mingcheng;               // "技能名称："
    EditableCombo* jinengmingcheng; // skill name (技能名称); a new name adds a skill
    Label* Label29;                 // "必备指数："
    EditableCombo* bibeizhishu;     // must-have stars (必备指数)
    Label* Label28;                 // "所属类型："
    OptionButton* jineng;           // kind: a skill (技能)
    OptionButton* huashidongzuo;    // kind: a move (花式动作)
    Label* Label27;                 // "职业要求："
    TextBox* zhiyexianzhi;          // positions allowed (职业限制)
    Label* Label26;                 // "所需等级："
    TextBox* dengji;                // level needed (等级)
    Label* Label25;                 // "商城价格："
    TextBox* jiage;                 // shop price (价格)
    Label* Label23;                 // "触发条件："
    TextBox* chufatiaojian;         // trigger (触发条件)
    Label* Label24;                 // "其他说明："
    TextBox* qitashuoming;          // other notes (其他说明)
    Frame* caozuo2;                 // 数据操作: the skill editor's buttons
    CommandButton* qiehuan2;        // "切 换" to the character editor
    CommandButton* baocun2;         // "保 存" the skill
    CommandButton* shanchu2;        // "删 除" the skill
    CommandButton* shuaxin2;        // "刷 新": reads the skills again, unsaved edits dropped

    // Download and sharing links.
    Frame* WSXZ;    // 网上下载: the download and sharing links
    Label* Label35; // "官方下载"
    Label* Label36; // "第三方数据库分享与下载"

    // The twelve ability boxes in the shared ability order (跑动 ... 近投).
    QList<TextBox*> abilityBoxes() const;

    // The section of the character being edited: the text of the name box,
    // or, while the box still shows what a pick from the list left in it, the
    // picked name as the file holds it. A listed name with bytes GBK cannot
    // decode shows them as U+FFFD, which the box cannot hold; its list item
    // carries the exact name (ReadIniExact), so its record loads and can be
    // deleted, and no other record of the name the box shows is touched.
    QString CharacterSection() const;

    // The database as the running handler reads it: the read session a
    // handler has opened for everything it sets off (DatabaseReads, while
    // that lives), or else the file itself.
    IniFile Database() const;
    IniFile DatabaseReads;

    // Procedures of the window.
    void OpenDatabase();
    void LoadCharacterFields();
    void FillSameClassList();
    void LoadSkillFields();

    // Handlers.
    void xingming_Click();
    void zhiye_Change();
    void zhiye_Click();
    void tuijianzhiye_Change();
    void tuijianzhiye_Click();
    void qiudui_Change();
    void qiudui_Click();
    void lianjie_DblClick();
    void lianjie2_DblClick();
    void Label35_Click();
    void Label36_Click();
    void qiehuan_Click();
    void qiehuan2_Click();
    void C_Click();
    void PF_Click();
    void SF_Click();
    void SG_Click();
    void PG_Click();
    void jinengmingcheng_Click();

    // Character editing (KVT_dataCharacters.cpp).
    void baocun_Click();
    void shanchu_Click();
    void shuaxin_Click();
    void ListQiudui_DblClick();
    void ListJuese_DblClick();
    // Input guards: 性别, 职业 and 推荐职业 are only picked from their lists,
    // the height is never left empty or "0", an ability box takes digits only
    // and pads a single digit when the focus leaves it.
    void xingbie_KeyUp(int key, Qt::KeyboardModifiers shift);
    void zhiye_KeyUp(int key, Qt::KeyboardModifiers shift);
    void tuijianzhiye_KeyUp(int key, Qt::KeyboardModifiers shift);
    void shengao_KeyUp(int key, Qt::KeyboardModifiers shift);
    // One handler for the twelve ability boxes (a control array in the design).
    void Ability_KeyPress(TextBox* box, int& keyAscii);
    void Ability_LostFocus(TextBox* box);

    // Skill editing (KVT_dataSkills.cpp).
    void baocun2_Click();
    void shanchu2_Click();
    void shuaxin2_Click();
    void bibeizhishu_KeyUp(int key, Qt::KeyboardModifiers shift);

protected:
    void Form_Load() override;

private:
    // Remembers the exact name of the character list's item at index, when
    // it has one and the box shows that item.
    void RememberPick(int index);
    struct UnshownName {
        QString exact;
        QString boxText;
    };
    std::optional<UnshownName> m_unshownPick;

    void createControls();
    void setFocusOrder();
    void connectHandlers();
    // Lists the skills and moves of a position and shows its link.
    void LoadPosition(const QString& position);
    // Opens a link box's text when it is a web address; nothing otherwise.
    static void OpenLink(const QString& text);
    // A refused field gets the focus and a beep; no message.
    static void Refuse(QWidget* box);
    // The name in a box, trimmed as the file trims names, and shown so: a
    // name with blanks around it would be written trimmed as a section but
    // listed with its blanks, and never be found again.
    static QString TrimmedName(EditableCombo* box);
    // The position class of the edited character from 职业 and 推荐职业; empty
    // when it is none of the five positions.
    QString EditedPositionClass() const;
    // The data-information boxes, which every save writes.
    DataInformation EditedInformation() const;
    // The skill editor's selected position ("C" ... "PG") and kind ("技能"
    // while jineng is selected, otherwise "花式动作").
    QString CurrentPosition() const;
    QString CurrentKind() const;
    // Asks for further positions to list a saved skill or move under.
    void OfferOtherPositions(const QString& name, const QString& kind);
};
