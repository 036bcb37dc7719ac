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
    Frame* Xinxi;
    Label* Label18;
    TextBox* Update;
    Label* Label33;
    TextBox* Redactor;
    Label* Label34;
    TextBox* Change;

    // Character editor.
    Frame* JSshuju;
    Label* Label2;
    EditableCombo* xingming;
    Label* Label14;
    EditableCombo* xingbie;
    Label* Label17;
    EditableCombo* zhiye;
    Label* Label19;
    EditableCombo* tuijianzhiye;
    Label* Label15;
    EditableCombo* shengao;
    Label* Label16;
    EditableCombo* qiudui;
    Label* Label20;
    ListBox* ListQiudui;
    Label* Label31;
    ListBox* ListJuese;
    Label* Label1;
    TextBox* paodong;
    Label* Label3;
    TextBox* tantiao;
    Label* Label4;
    TextBox* duikang;
    Label* Label5;
    TextBox* chuanqiu;
    Label* Label6;
    TextBox* yunqiu;
    Label* Label7;
    TextBox* lanban;
    Label* Label8;
    TextBox* gaimao;
    Label* Label9;
    TextBox* qiangduan;
    Label* Label10;
    TextBox* zhongtou;
    Label* Label11;
    TextBox* sanfen;
    Label* Label12;
    TextBox* guanlan;
    Label* Label13;
    TextBox* jintou;
    Label* Label21;
    TextBox* lianjie;
    CheckBox* Teshu;
    Frame* caozuo;
    CommandButton* qiehuan;
    CommandButton* baocun;
    CommandButton* shanchu;
    CommandButton* shuaxin;
    Label* Label32;

    // Skill editor.
    Frame* JNshuju;
    Frame* Frame1;
    OptionButton* C;
    OptionButton* PF;
    OptionButton* SF;
    OptionButton* SG;
    OptionButton* PG;
    Label* Label30;
    TextBox* lianjie2;
    Label* Mingcheng;
    EditableCombo* jinengmingcheng;
    Label* Label29;
    EditableCombo* bibeizhishu;
    Label* Label28;
    OptionButton* jineng;
    OptionButton* huashidongzuo;
    Label* Label27;
    TextBox* zhiyexianzhi;
    Label* Label26;
    TextBox* dengji;
    Label* Label25;
    TextBox* jiage;
    Label* Label23;
    TextBox* chufatiaojian;
    Label* Label24;
    TextBox* qitashuoming;
    Frame* caozuo2;
    CommandButton* qiehuan2;
    CommandButton* baocun2;
    CommandButton* shanchu2;
    CommandButton* shuaxin2;

    // Download and sharing links.
    Frame* WSXZ;
    Label* Label35;
    Label* Label36;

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
