#include "dbtool/KVT_data.h"

#include "common/Addresses.h"
#include "common/Gbk.h"
#include "common/Ini.h"
#include "common/IniReadBatch.h"
#include "database/CharacterEdits.h"
#include "database/DatabaseFormat.h"
#include "database/DatabaseTemplate.h"
#include "database/NumberedList.h"
#include "database/PositionClass.h"
#include "database/SectionName.h"
#include "dbtool/KVT_dataLayout.h"
#include "dbtool/LinkAddress.h"
#include "dbtool/RecommendedPositions.h"
#include "forms/CheckBox.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/Dialogs.h"
#include "forms/EditableCombo.h"
#include "forms/FormStyle.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "forms/Twips.h"
#include "platform/Environment.h"
#include "platform/TextRules.h"

#include <QFileInfo>
#include <QUrl>

#include <iterator>

using namespace DatabaseFormat;

namespace {

const QColor BackColor = Colors::rgb(204, 232, 207);
const QColor BoxColor = Colors::rgb(255, 255, 192);
const QColor InfoCaptionColor = Colors::rgb(26, 128, 149);
const QColor EditorCaptionColor = Colors::rgb(255, 0, 0);
const QColor DownloadCaptionColor = Colors::rgb(128, 64, 0);
const QColor LinkColor = Colors::rgb(0, 0, 255);
const QColor PositionTextColor = Colors::rgb(64, 64, 64);

const QString TemplateMade = QStringLiteral("本程序目录下无KVT数据库文件，已创建新文件“KVTdata.dat”");
const QString TemplateFailed =
    QStringLiteral("无法在本程序目录下创建数据库文件“KVTdata.dat”，请检查目录是否可写！");

// The skill editor's link caption per position.
struct PositionCaption {
    const char* position;
    const char* linkCaption;
};
// clang-format off
const PositionCaption PositionCaptions[] = {
    {"C",  "中锋【C】技能与动作讨论链接："},
    {"PF", "大前锋【PF】技能与动作讨论链接："},
    {"SF", "小前锋【SF】技能与动作讨论链接："},
    {"SG", "得分后卫【SG】技能与动作讨论链接："},
    {"PG", "组织后卫【PG】技能与动作讨论链接："},
};
// clang-format on

// The looks of the window's controls, each given to a control as it is made
// from its row of the layout table.

Frame* frame(Frame* f, const QString& caption, const QColor& captionColour)
{
    f->setCaption(caption);
    f->setCaptionColor(captionColour);
    f->setBackColor(BackColor);
    return f;
}

// A label of the table: sized to its text unless the table gives a size.
Label* label(Label* l, const QString& caption)
{
    l->setBackColor(BackColor);
    l->setCaption(caption);
    const KVT_dataLayout::Place* row = KVT_dataLayout::find(l->objectName());
    l->setAutoSize(row && row->autoSize());
    return l;
}

EditableCombo* combo(EditableCombo* c, const QStringList& items = {})
{
    c->setBackColor(BoxColor);
    c->addItems(items);
    return c;
}

TextBox* textBox(TextBox* t, int maxLength, const QColor& back)
{
    t->setMaxLength(maxLength);
    t->setBackColor(back);
    return t;
}

// The data-information boxes: centred, on the window's colour.
TextBox* infoBox(TextBox* t, int maxLength)
{
    textBox(t, maxLength, BackColor);
    t->setAlignment(Qt::AlignHCenter);
    return t;
}

// The date box was designed for a font whose digits are half as wide as a
// Chinese character: "YYYY/MM/DD" just fills it.
void useNarrowDigits(TextBox* box)
{
    box->setFont(FormStyle::withHalfWidthLatin(box->font()));
}

// A text set by code is shown from its start, as the classic text box does
// (Qt leaves the caret at the end, scrolling a long text to its tail).
void setBoxText(TextBox* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

TextBox* abilityBox(TextBox* t)
{
    textBox(t, 2, BoxColor);
    t->setAlignment(Qt::AlignHCenter);
    t->setFontBold(true);
    return t;
}

// A link box reads like a link: blue underlined text on the window's colour.
// It is only 180 twips high, a line of text without room for a sunken border,
// so it is drawn without one.
TextBox* linkBox(TextBox* t)
{
    textBox(t, 0, BackColor);
    t->setFrame(false);
    t->setAlignment(Qt::AlignHCenter);
    t->setForeColor(LinkColor);
    t->setFontUnderline(true);
    t->setToolTip(QStringLiteral("双击可打开链接"));
    return t;
}

CommandButton* button(CommandButton* b, const QString& caption)
{
    b->setCaption(caption);
    b->setFontBold(true);
    b->setBackColor(BackColor);
    return b;
}

OptionButton* positionButton(OptionButton* o, const QColor& back)
{
    o->setCaption(o->objectName());
    // Graphical first: the background colour then fills the button face only.
    o->setGraphical(true);
    o->setFontSize(10.5);
    o->setForeColor(PositionTextColor);
    o->setBackColor(back);
    return o;
}

Label* webLabel(Label* l, const QString& caption)
{
    label(l, caption);
    l->setForeColor(LinkColor);
    l->setFontUnderline(true);
    l->setFontSize(10.5);
    return l;
}

// The twelve abilities' labels and boxes, in the shared ability order.
struct AbilityControls {
    Label* KVT_data::*label;
    TextBox* KVT_data::*box;
};
const AbilityControls AbilityMembers[] = {
    {&KVT_data::Label1, &KVT_data::paodong},   {&KVT_data::Label3, &KVT_data::tantiao},
    {&KVT_data::Label4, &KVT_data::duikang},   {&KVT_data::Label5, &KVT_data::chuanqiu},
    {&KVT_data::Label6, &KVT_data::yunqiu},    {&KVT_data::Label7, &KVT_data::lanban},
    {&KVT_data::Label8, &KVT_data::gaimao},    {&KVT_data::Label9, &KVT_data::qiangduan},
    {&KVT_data::Label10, &KVT_data::zhongtou}, {&KVT_data::Label11, &KVT_data::sanfen},
    {&KVT_data::Label12, &KVT_data::guanlan},  {&KVT_data::Label13, &KVT_data::jintou},
};
static_assert(std::size(AbilityMembers) == AbilityCount, "a label and a box for every ability");

} // namespace

KVT_data::KVT_data()
{
    setObjectName(QStringLiteral("KVT_data"));
    setCaption(QStringLiteral("数据库维护工具 - KVT2012"));
    setBackColor(BackColor);
    setClientSizeTwips(KVT_dataLayout::DesignedClientWidth, KVT_dataLayout::DesignedClientHeight);
    useLayout(KVT_dataLayout::table());
    createControls();
    applyLayout();
    setFocusOrder();
    connectHandlers();
}

KVT_data::~KVT_data()
{
    // A window deleted while it shows is hidden by the base class, after this
    // class is gone, and the box with the focus then raises its focus events.
    // No handler may run on a window being destroyed.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void KVT_data::createControls()
{
    // Data information.
    Xinxi = frame(add<Frame>("Xinxi"), QStringLiteral("数据信息"), InfoCaptionColor);
    Label18 = label(add<Label>("Label18"), QStringLiteral("修改日期"));
    Update = infoBox(add<TextBox>("Update"), 10);
    useNarrowDigits(Update);
    Label33 = label(add<Label>("Label33"), QStringLiteral("修改者"));
    Redactor = infoBox(add<TextBox>("Redactor"), 7);
    Label34 = label(add<Label>("Label34"), QStringLiteral("变更内容"));
    Change = infoBox(add<TextBox>("Change"), 30);

    // Character editor.
    JSshuju = frame(add<Frame>("JSshuju"), QStringLiteral("角色数据"), EditorCaptionColor);
    Label2 = label(add<Label>("Label2"), QStringLiteral("姓名"));
    Label2->setFontBold(true);
    xingming = combo(add<EditableCombo>("xingming"));
    xingming->setToolTip(QStringLiteral("输入新的姓名可添加新角色"));
    Label14 = label(add<Label>("Label14"), QStringLiteral("性别"));
    xingbie = combo(add<EditableCombo>("xingbie"), {Male, Female, Selectable});
    Label17 = label(add<Label>("Label17"), QStringLiteral("职业"));
    zhiye = combo(add<EditableCombo>("zhiye"), {CenterClass, ForwardClass, GuardClass, Selectable});
    Label19 = label(add<Label>("Label19"), QStringLiteral("推荐"));
    tuijianzhiye = combo(add<EditableCombo>("tuijianzhiye"));
    tuijianzhiye->setEnabled(false);
    Label15 = label(add<Label>("Label15"), QStringLiteral("身高"));
    shengao = combo(add<EditableCombo>("shengao"), {QStringLiteral("xxx cm"), SettableHeight});
    Label16 = label(add<Label>("Label16"), QStringLiteral("球队"));
    Label16->setFontBold(true);
    qiudui = combo(add<EditableCombo>("qiudui"));
    Label20 = label(add<Label>("Label20"), QStringLiteral("球"));
    ListQiudui = add<ListBox>("ListQiudui");
    ListQiudui->setBackColor(BoxColor);
    ListQiudui->setToolTip(QStringLiteral("双击可移除选定成员"));
    Label31 = label(add<Label>("Label31"), QStringLiteral("角"));
    ListJuese = add<ListBox>("ListJuese");
    ListJuese->setBackColor(BoxColor);
    ListJuese->setToolTip(QStringLiteral("双击可移除选定角色"));

    for (std::size_t i = 0; i < AbilityCount; ++i) {
        this->*AbilityMembers[i].label =
            label(add<Label>(KVT_dataLayout::abilityLabel(i)), AbilityNames[i].toString());
        this->*AbilityMembers[i].box = abilityBox(add<TextBox>(KVT_dataLayout::abilityBox(i)));
    }

    Label21 = label(add<Label>("Label21"), QStringLiteral("链接"));
    Label21->setFontBold(true);
    lianjie = linkBox(add<TextBox>("lianjie"));
    setBoxText(lianjie, QStringLiteral("http://"));
    Teshu = add<CheckBox>("Teshu");
    Teshu->setCaption(QStringLiteral("增减身高是否产生特殊能力"));
    Teshu->setFontBold(true);
    Teshu->setBackColor(BackColor);
    caozuo = frame(add<Frame>("caozuo"), QStringLiteral("数据操作"), InfoCaptionColor);
    qiehuan = button(add<CommandButton>("qiehuan"), QStringLiteral("切 换"));
    qiehuan->setToolTip(QStringLiteral("切换到技能数据"));
    baocun = button(add<CommandButton>("baocun"), QStringLiteral("保 存"));
    shanchu = button(add<CommandButton>("shanchu"), QStringLiteral("删 除"));
    shuaxin = button(add<CommandButton>("shuaxin"), QStringLiteral("刷 新"));
    Label32 = label(add<Label>("Label32"), QStringLiteral("*能力为1级；若职业可选则填写中等身高F能力"));
    Label32->setForeColor(Colors::rgb(255, 0, 0));

    // Skill editor.
    JNshuju = frame(add<Frame>("JNshuju"), QStringLiteral("技能数据"), EditorCaptionColor);
    JNshuju->setVisible(false);
    Frame1 = add<Frame>("Frame1");
    Frame1->setBorder(false);
    Frame1->setBackColor(BackColor);
    C = positionButton(add<OptionButton>("C"), Colors::rgb(255, 100, 35));
    PF = positionButton(add<OptionButton>("PF"), Colors::rgb(189, 77, 255));
    SF = positionButton(add<OptionButton>("SF"), Colors::rgb(88, 207, 255));
    SG = positionButton(add<OptionButton>("SG"), Colors::rgb(255, 185, 58));
    PG = positionButton(add<OptionButton>("PG"), Colors::rgb(35, 255, 165));
    Label30 = label(add<Label>("Label30"), QStringLiteral("职业技能与动作讨论链接："));
    Label30->setAlignment(Qt::AlignHCenter);
    lianjie2 = linkBox(add<TextBox>("lianjie2"));
    setBoxText(lianjie2, QStringLiteral("http://"));
    Mingcheng = label(add<Label>("Mingcheng"), QStringLiteral("技能名称："));
    Mingcheng->setFontBold(true);
    jinengmingcheng = combo(add<EditableCombo>("jinengmingcheng"));
    jinengmingcheng->setToolTip(QStringLiteral("输入新的技能名称可添加新技能"));
    Label29 = label(add<Label>("Label29"), QStringLiteral("必备指数："));
    bibeizhishu = combo(add<EditableCombo>("bibeizhishu"), MustHaveIndexes);
    Label28 = label(add<Label>("Label28"), QStringLiteral("所属类型："));
    jineng = add<OptionButton>("jineng");
    jineng->setCaption(SkillKind);
    jineng->setBackColor(BackColor);
    huashidongzuo = add<OptionButton>("huashidongzuo");
    huashidongzuo->setCaption(MoveKind);
    huashidongzuo->setBackColor(BackColor);
    Label27 = label(add<Label>("Label27"), QStringLiteral("职业要求："));
    zhiyexianzhi = textBox(add<TextBox>("zhiyexianzhi"), 20, BoxColor);
    Label26 = label(add<Label>("Label26"), QStringLiteral("所需等级："));
    dengji = textBox(add<TextBox>("dengji"), 20, BoxColor);
    Label25 = label(add<Label>("Label25"), QStringLiteral("商城价格："));
    jiage = textBox(add<TextBox>("jiage"), 20, BoxColor);
    Label23 = label(add<Label>("Label23"), QStringLiteral("触发条件："));
    chufatiaojian = textBox(add<TextBox>("chufatiaojian"), 20, BoxColor);
    Label24 = label(add<Label>("Label24"), QStringLiteral("其他说明："));
    qitashuoming = textBox(add<TextBox>("qitashuoming"), 20, BoxColor);
    caozuo2 = frame(add<Frame>("caozuo2"), QStringLiteral("数据操作"), InfoCaptionColor);
    qiehuan2 = button(add<CommandButton>("qiehuan2"), QStringLiteral("切 换"));
    qiehuan2->setToolTip(QStringLiteral("切换到角色数据"));
    baocun2 = button(add<CommandButton>("baocun2"), QStringLiteral("保 存"));
    shanchu2 = button(add<CommandButton>("shanchu2"), QStringLiteral("删 除"));
    shuaxin2 = button(add<CommandButton>("shuaxin2"), QStringLiteral("刷 新"));

    // Download and sharing links.
    WSXZ = frame(add<Frame>("WSXZ"), QStringLiteral("网上下载/更新/分享数据库"), DownloadCaptionColor);
    Label35 = webLabel(add<Label>("Label35"), QStringLiteral("官方下载"));
    Label36 = webLabel(add<Label>("Label36"), QStringLiteral("第三方数据库分享与下载"));
    Label36->setToolTip(QStringLiteral("可分享您修改制作的数据"));
}

QList<TextBox*> KVT_data::abilityBoxes() const
{
    QList<TextBox*> boxes;
    for (const AbilityControls& row : AbilityMembers)
        boxes << this->*row.box;
    return boxes;
}

void KVT_data::setFocusOrder()
{
    // The name, gender, class and height first, then the abilities and the
    // date; the rest of the character editor, the skill editor, and last the
    // link, the class list, the editor's name, the change note and the check box.
    QList<QWidget*> order{xingming, xingbie, zhiye, shengao};
    for (TextBox* box : abilityBoxes())
        order << box;
    order << Update << tuijianzhiye << qiudui << ListQiudui << qiehuan << baocun << shanchu << shuaxin;
    order << C << PF << SF << SG << PG << lianjie2 << jinengmingcheng << bibeizhishu << jineng
          << huashidongzuo << zhiyexianzhi << dengji << jiage << chufatiaojian << qitashuoming << qiehuan2
          << baocun2 << shanchu2 << shuaxin2;
    order << lianjie << ListJuese << Redactor << Change << Teshu;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void KVT_data::connectHandlers()
{
    connect(xingming, &EditableCombo::Click, this, &KVT_data::xingming_Click);
    connect(zhiye, &EditableCombo::Change, this, &KVT_data::zhiye_Change);
    connect(zhiye, &EditableCombo::Click, this, &KVT_data::zhiye_Click);
    connect(tuijianzhiye, &EditableCombo::Change, this, &KVT_data::tuijianzhiye_Change);
    connect(tuijianzhiye, &EditableCombo::Click, this, &KVT_data::tuijianzhiye_Click);
    connect(qiudui, &EditableCombo::Change, this, &KVT_data::qiudui_Change);
    connect(qiudui, &EditableCombo::Click, this, &KVT_data::qiudui_Click);
    connect(lianjie, &TextBox::DblClick, this, &KVT_data::lianjie_DblClick);
    connect(lianjie2, &TextBox::DblClick, this, &KVT_data::lianjie2_DblClick);
    connect(Label35, &Control::Click, this, &KVT_data::Label35_Click);
    connect(Label36, &Control::Click, this, &KVT_data::Label36_Click);
    connect(qiehuan, &CommandButton::Click, this, &KVT_data::qiehuan_Click);
    connect(qiehuan2, &CommandButton::Click, this, &KVT_data::qiehuan2_Click);
    connect(C, &OptionButton::Click, this, &KVT_data::C_Click);
    connect(PF, &OptionButton::Click, this, &KVT_data::PF_Click);
    connect(SF, &OptionButton::Click, this, &KVT_data::SF_Click);
    connect(SG, &OptionButton::Click, this, &KVT_data::SG_Click);
    connect(PG, &OptionButton::Click, this, &KVT_data::PG_Click);
    connect(jinengmingcheng, &EditableCombo::Click, this, &KVT_data::jinengmingcheng_Click);

    connect(baocun, &CommandButton::Click, this, &KVT_data::baocun_Click);
    connect(shanchu, &CommandButton::Click, this, &KVT_data::shanchu_Click);
    connect(shuaxin, &CommandButton::Click, this, &KVT_data::shuaxin_Click);
    connect(ListQiudui, &ListBox::DblClick, this, &KVT_data::ListQiudui_DblClick);
    connect(ListJuese, &ListBox::DblClick, this, &KVT_data::ListJuese_DblClick);
    // The kit reports only releases whose press went down in the same box, so
    // tabbing into a box (the Tab's release arrives there) resets nothing.
    connect(xingbie, &EditableCombo::KeyUp, this, &KVT_data::xingbie_KeyUp);
    connect(zhiye, &EditableCombo::KeyUp, this, &KVT_data::zhiye_KeyUp);
    connect(tuijianzhiye, &EditableCombo::KeyUp, this, &KVT_data::tuijianzhiye_KeyUp);
    connect(shengao, &EditableCombo::KeyUp, this, &KVT_data::shengao_KeyUp);
    for (TextBox* box : abilityBoxes()) {
        connect(box, &TextBox::KeyPress, this,
                [this, box](int& keyAscii) { Ability_KeyPress(box, keyAscii); });
        connect(box, &TextBox::LostFocus, this, [this, box] { Ability_LostFocus(box); });
    }

    connect(baocun2, &CommandButton::Click, this, &KVT_data::baocun2_Click);
    connect(shanchu2, &CommandButton::Click, this, &KVT_data::shanchu2_Click);
    connect(shuaxin2, &CommandButton::Click, this, &KVT_data::shuaxin2_Click);
    connect(bibeizhishu, &EditableCombo::KeyUp, this, &KVT_data::bibeizhishu_KeyUp);
}

IniFile KVT_data::Database() const
{
    return DatabaseReads.inReadSession() ? DatabaseReads : IniFile(databasePath());
}

void KVT_data::Form_Load()
{
    // The lists, the first record and the first position's skills: one read
    // of the file.
    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    setClientSizeTwips(KVT_dataLayout::LoadedClientWidth, KVT_dataLayout::DesignedClientHeight);
    // Both editors take the same place; the skill editor stays hidden.
    Twips::setLeft(JNshuju, Twips::left(JSshuju));
    // Two narrow labels read 球队成员 and 同类角色 from top to bottom.
    Label20->setCaption(QStringLiteral("球\r\n队\r\n成\r\n员"));
    Label31->setCaption(QStringLiteral("同\r\n类\r\n角\r\n色"));
    OpenDatabase();
    C->setValue(true);
}

void KVT_data::OpenDatabase()
{
    const IniFile database = Database();
    if (!QFileInfo(database.path()).isFile()) {
        // The notice comes once the file is there, before its first entries;
        // its answer is ignored: the file is made either way.
        const auto notice = [] {
            Dialogs::current().message(TemplateMade, MsgStyle{MsgButtons::OkCancel, MsgIcon::Exclamation, 2},
                                       QStringLiteral("提示信息："));
        };
        // A folder that cannot take the file is said so, and the editor goes
        // on with what it can read: nothing.
        if (DatabaseTemplate(database, notice) != TemplateResult::Created)
            Dialogs::current().message(TemplateFailed, MsgStyle{MsgButtons::Ok, MsgIcon::Exclamation, 1},
                                       QStringLiteral("提示！"));
    }

    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    xingming->clear();
    const QStringList names = NumberedList::allCharacters(reads).scan();
    xingming->addItems(names);
    // Names with bytes GBK cannot decode read with U+FFFD; their items carry
    // the names as the file holds them.
    if (names.join(QString()).contains(QChar::ReplacementCharacter)) {
        const QStringList exact = NumberedList::allCharacters(reads).scanExact();
        for (int i = 0; i < names.size() && exact.size() == names.size(); ++i)
            if (exact.at(i) != names.at(i))
                xingming->setItemData(i, exact.at(i));
    }
    xingming->setText(names.isEmpty() ? QString() : names.first());
    RememberPick(names.isEmpty() ? -1 : 0);

    qiudui->clear();
    qiudui->addItems(NumberedList::teams(reads).scan());

    JSshuju->setCaption(QStringLiteral("角色数据") + QStringLiteral("（总计 ") +
                        QString::number(names.size()) + QStringLiteral(" 个角色）"));
    LoadCharacterFields();
}

void KVT_data::LoadCharacterFields()
{
    // With the lists that the boxes' change handling fills.
    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    setBoxText(Update, Environment::current().today().toString(QStringLiteral("yyyy/MM/dd")));
    Xinxi->setCaption(QStringLiteral("数据信息") + QLatin1Char('(') +
                      ReadIni(reads, InfoSection, InfoDateKey) + QLatin1Char(')'));
    setBoxText(Redactor, ReadIni(reads, InfoSection, InfoEditorKey));
    setBoxText(Change, ReadIni(reads, InfoSection, InfoChangeKey));

    // This order matters: each assignment runs the box's change handling.
    // The gender is in place before the class, whose handling enables and
    // refills the recommended position by both; the stored recommended
    // position then replaces what the refill left and fills the same-class
    // list; the team fills the member list.
    const QString name = CharacterSection();
    xingbie->setText(ReadIni(reads, name, GenderKey));
    zhiye->setText(ReadIni(reads, name, ClassKey));
    tuijianzhiye->setText(ReadIni(reads, name, RecommendedPositionKey));
    shengao->setText(ReadIni(reads, name, HeightKey));
    qiudui->setText(ReadIni(reads, name, TeamKey));
    const QList<TextBox*> boxes = abilityBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        setBoxText(boxes.at(i), ReadIni(reads, name, AbilityKeys.at(i)));
    setBoxText(lianjie, ReadIni(reads, name, LinkKey));
    Teshu->setValue(ReadIni(reads, name, SpecialKey) == SpecialValue);
    Label21->setCaption(ShownText(name) + QStringLiteral("专属讨论链接："));
}

void KVT_data::RememberPick(int index)
{
    m_unshownPick.reset();
    const QVariant exact = index >= 0 ? xingming->itemData(index) : QVariant();
    if (exact.isValid() && TextRules::singleLineGbk(xingming->itemText(index)) == xingming->text())
        m_unshownPick = UnshownName{exact.toString(), xingming->text()};
}

QString KVT_data::CharacterSection() const
{
    if (m_unshownPick && xingming->text() == m_unshownPick->boxText)
        return m_unshownPick->exact;
    return xingming->text();
}

void KVT_data::xingming_Click()
{
    RememberPick(xingming->currentIndex());
    LoadCharacterFields();
}

void KVT_data::zhiye_Change()
{
    // The same-class list may be filled twice: once from the file.
    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    const QString characterClass = zhiye->text();
    if (characterClass == CenterClass)
        FillSameClassList();
    if (CharacterEdits::takesRecommendedPosition(xingbie->text(), characterClass)) {
        tuijianzhiye->setEnabled(true);
    } else {
        tuijianzhiye->setText(QString());
        tuijianzhiye->setEnabled(false);
    }
    if (const std::optional<QStringList> choices = RecommendedPositions::choicesFor(characterClass)) {
        tuijianzhiye->clear();
        tuijianzhiye->addItems(*choices);
    }
}

void KVT_data::zhiye_Click()
{
    zhiye_Change();
}

void KVT_data::tuijianzhiye_Change()
{
    FillSameClassList();
}

void KVT_data::tuijianzhiye_Click()
{
    FillSameClassList();
}

void KVT_data::qiudui_Change()
{
    const QString team = qiudui->text();
    // An empty team leaves the member list as it was.
    if (team.isEmpty())
        return;
    ListQiudui->clear();
    for (const QString& member : NumberedList::teamMembers(Database(), team).scan())
        ListQiudui->addItem(member);
}

void KVT_data::qiudui_Click()
{
    qiudui_Change();
}

void KVT_data::FillSameClassList()
{
    ListJuese->clear();
    if (zhiye->text().isEmpty() || xingbie->text() == Selectable)
        return;
    const QString positionClass = PositionClass::of(zhiye->text(), tuijianzhiye->text());
    for (const QString& member : NumberedList::classMembers(Database(), positionClass).scan())
        ListJuese->addItem(member);
}

void KVT_data::OpenLink(const QString& text)
{
    const QUrl address = LinkAddress::webAddress(text);
    if (address.isValid())
        Environment::current().openUrl(address);
}

void KVT_data::Refuse(QWidget* box)
{
    box->setFocus();
    Dialogs::current().beep();
}

QString KVT_data::TrimmedName(EditableCombo* box)
{
    const QString name = SectionName::trimmed(box->text());
    if (name != box->text())
        box->setText(name);
    return name;
}

void KVT_data::lianjie_DblClick()
{
    OpenLink(lianjie->text());
}

void KVT_data::lianjie2_DblClick()
{
    OpenLink(lianjie2->text());
}

void KVT_data::Label35_Click()
{
    Environment::current().openUrl(QUrl(QLatin1String(Addresses::DownloadPageAddress)));
}

void KVT_data::Label36_Click()
{
    Environment::current().openUrl(QUrl(QLatin1String(Addresses::SharingPageAddress)));
}

// The editor coming into view is shown before the other is hidden, so the
// focus leaving the pressed button moves on into it.
void KVT_data::qiehuan_Click()
{
    JNshuju->setVisible(true);
    JSshuju->setVisible(false);
}

void KVT_data::qiehuan2_Click()
{
    JSshuju->setVisible(true);
    JNshuju->setVisible(false);
}

void KVT_data::LoadPosition(const QString& position)
{
    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    jinengmingcheng->clear();
    const QStringList names = NumberedList::positionSkills(reads, position).scan() +
                              NumberedList::positionMoves(reads, position).scan();
    jinengmingcheng->addItems(names);
    JNshuju->setCaption(QStringLiteral("技能数据") + QStringLiteral("（ ") + position +
                        QStringLiteral(" 总计 ") + QString::number(names.size()) +
                        QStringLiteral(" 个技能和花式动作）"));
    for (const PositionCaption& captions : PositionCaptions)
        if (position == QLatin1String(captions.position))
            Label30->setCaption(QString::fromUtf8(captions.linkCaption));
    setBoxText(lianjie2, ReadIni(reads, position, PositionLinkKey));
}

void KVT_data::C_Click()
{
    LoadPosition(QStringLiteral("C"));
}

void KVT_data::PF_Click()
{
    LoadPosition(QStringLiteral("PF"));
}

void KVT_data::SF_Click()
{
    LoadPosition(QStringLiteral("SF"));
}

void KVT_data::SG_Click()
{
    LoadPosition(QStringLiteral("SG"));
}

void KVT_data::PG_Click()
{
    LoadPosition(QStringLiteral("PG"));
}

void KVT_data::jinengmingcheng_Click()
{
    LoadSkillFields();
}

void KVT_data::LoadSkillFields()
{
    const QString name = jinengmingcheng->text();
    if (name.isEmpty())
        return;
    const IniReadBatch reads(Database());
    DatabaseReads = reads;
    bibeizhishu->setText(ReadIni(reads, name, MustHaveKey));
    // Any other kind leaves the type options as they were.
    const QString kind = ReadIni(reads, name, KindKey);
    if (kind == SkillKind)
        jineng->setValue(true);
    else if (kind == MoveKind)
        huashidongzuo->setValue(true);
    setBoxText(zhiyexianzhi, ReadIni(reads, name, SkillPositionKey));
    setBoxText(dengji, ReadIni(reads, name, SkillLevelKey));
    setBoxText(jiage, ReadIni(reads, name, SkillPriceKey));
    setBoxText(chufatiaojian, ReadIni(reads, name, SkillTriggerKey));
    setBoxText(qitashuoming, ReadIni(reads, name, SkillNotesKey));
}
