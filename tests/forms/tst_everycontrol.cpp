/*
 * Builds one form that holds each control class the kit offers, nested in frames and sized in
 * twips, and checks that they work together once the window is on screen. The constructor lays out
 * four groups of controls through three static helpers, keeps pointers to those the tests reach,
 * and wires a 20 ms timer to a handler that moves the bottom strip 15 twips left on each tick. One
 * test drives a drop-down, a hover look, a length-limited text box and the timer. The other checks
 * the pixel size the client twips produce. The cleanup slot unloads every registered form and runs
 * deferred deletes, so no window outlives its test.
 */
#include "forms/CheckBox.h"
#include "forms/Colors.h"
#include "forms/CommandButton.h"
#include "forms/DropDownList.h"
#include "forms/EditableCombo.h"
#include "forms/Form.h"
#include "forms/FormRegistry.h"
#include "forms/Frame.h"
#include "forms/ImageBox.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/LinkLook.h"
#include "forms/ListBox.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "tests/support/Pointer.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Shared by the form and by every frame the frame() helper makes, so the frames blend into the
// window background.
const QColor PaleGreen = Colors::rgb(204, 232, 207);

// A window with every kind of control of the kit, laid out in twips as the
// windows give them: the team and character frame of the main window, a
// panel, a frame of the database editor and a tool strip.
class EveryControl : public Form {
    Q_OBJECT
public:
    // Every position and size below is in twips relative to the parent control; at the 15 twips
    // per pixel the tests bear out, 9300 by 6000 gives a 620 by 400 pixel client area.
    EveryControl()
    {
        setObjectName(QStringLiteral("EveryControl"));
        setCaption(QStringLiteral("砚澄 - V2.5"));
        setClientSizeTwips(9300, 6000);
        setBackColor(PaleGreen);

        // The frame() helper gives each frame a dark grey caption and the pale green background
        // before placing it.
        Frame1 = frame(this, QStringLiteral("Frame1"), QStringLiteral("角色基本信息"), 200, 200, 2055, 2340);
        Qiudui = new DropDownList(Frame1);
        Qiudui->setObjectName(QStringLiteral("Qiudui"));
        // Child geometry goes through Twips::setGeometry, so a left of 150 and a width of 1780
        // become 10 and about 119 pixels inside Frame1.
        Twips::setGeometry(Qiudui, 150, 280, 1780, 300);
        Qiudui->addItems({QStringLiteral("霄溟队"), QStringLiteral("【查看所有角色】")});
        label(Frame1, QStringLiteral("Label2"), QStringLiteral("角 色"), 180, 720, 450, 180);
        Xingming = new DropDownList(Frame1);
        Twips::setGeometry(Xingming, 730, 660, 1200, 300);
        Xingming->addItems({QStringLiteral("普通角色"), QStringLiteral("张三")});
        label(Frame1, QStringLiteral("Label14"), QStringLiteral("性 别"), 180, 1050, 450, 180);
        // Passing false leaves this label at the fixed 1095 by 255 box, so the centred alignment
        // has room to act; the helper's default would size the label to its caption.
        Xingbie = label(Frame1, QStringLiteral("Xingbie"), QStringLiteral("男"), 720, 1035, 1095, 255, false);
        Xingbie->setAlignment(Qt::AlignHCenter);
        // Three grey rules under the sex row, 330 twips apart, each running from 720 to 1800 twips
        // across the frame.
        for (int y : {1230, 1560, 1890})
            line(Frame1, 720, y, 1800, y, Colors::rgb(128, 128, 128));
        Label_XXZL =
            label(Frame1, QStringLiteral("Label_XXZL"), QStringLiteral("详细资料"), 180, 2040, 735, 180);
        Label_XXZL->setForeColor(Colors::rgb(0, 0, 255));
        Label_SBKK =
            label(Frame1, QStringLiteral("Label_SBKK"), QStringLiteral("随便看看"), 1180, 2040, 735, 180);
        Label_SBKK->setForeColor(Colors::rgb(0, 64, 0));
        line(Frame1, 1035, 2040, 1035, 2240, Colors::rgb(192, 192, 192));
        // A copy of the standard link look with a red hover colour; it is changed before attach,
        // so Label_SBKK gets the red hover while Label_XXZL keeps the standard one.
        LinkLook sbkk = LinkLook::standard();
        sbkk.hover.foreColor = Colors::rgb(255, 0, 0);
        sbkk.attach(Label_SBKK);
        LinkLook::standard().attach(Label_XXZL);

        Frame2 =
            frame(this, QStringLiteral("Frame2"), QStringLiteral("角色能力设定㈠"), 200, 2680, 2055, 2220);
        label(Frame2, QStringLiteral("Label18"), QStringLiteral("职 业"), 180, 360, 450, 180);
        ZYe = new DropDownList(Frame2);
        Twips::setGeometry(ZYe, 750, 300, 1110, 300);
        ZYe->addItems({QStringLiteral("PF"), QStringLiteral("SF")});
        ZYe->setText(QStringLiteral("SF"));
        label(Frame2, QStringLiteral("Label22"), QStringLiteral("等 级"), 180, 735, 450, 180);
        auto* Dji = new DropDownList(Frame2);
        Twips::setGeometry(Dji, 750, 675, 1110, 300);
        Dji->setEnabled(false);
        label(Frame2, QStringLiteral("Label7"), QStringLiteral("有鞋装"), 180, 1095, 540, 180);
        auto* Youxie = label(Frame2, QStringLiteral("Youxie"), QStringLiteral("传球+7 跑动+6"), 750, 1080,
                             1110, 240, false);
        Youxie->setBorder(true);
        Youxie->setEnabled(false);
        label(Frame2, QStringLiteral("Label26"), QStringLiteral("V I P"), 180, 1845, 450, 180);
        auto* Vip = new DropDownList(Frame2);
        Twips::setGeometry(Vip, 750, 1800, 1110, 300);
        Vip->addItems({QStringLiteral("无VIP"), QStringLiteral("VIP")});

        // The data frame sits right of the two left frames, starting at 2450 twips, where 200 +
        // 2055 plus a margin leaves off.
        JSshuju = frame(this, QStringLiteral("JSshuju"), QStringLiteral("角色数据（总计 2 个角色）"), 2450,
                        200, 4180, 3500);
        JSshuju->setCaptionColor(Qt::red);
        auto* Label2e = label(JSshuju, QStringLiteral("Label2e"), QStringLiteral("姓名"), 390, 300, 420, 180);
        Label2e->setFontBold(true);
        xingming = new EditableCombo(JSshuju);
        Twips::setGeometry(xingming, 840, 255, 1335, 300);
        xingming->setBackColor(Colors::rgb(255, 255, 192));
        xingming->addItems({QStringLiteral("普通角色"), QStringLiteral("张三")});
        xingming->setText(QStringLiteral("张三"));
        label(JSshuju, QStringLiteral("Label1"), QStringLiteral("跑动"), 2640, 300, 420, 180);
        paodong = new TextBox(JSshuju);
        Twips::setGeometry(paodong, 3120, 240, 735, 270);
        // With at most two characters and the text 07 already filled in, the test types a 9 and
        // expects the text to stay 07.
        paodong->setMaxLength(2);
        paodong->setAlignment(Qt::AlignHCenter);
        paodong->setFontBold(true);
        paodong->setBackColor(Colors::rgb(255, 255, 192));
        paodong->setText(QStringLiteral("07"));
        // The CR LF pairs put one character on each line, and auto-size then lets the label fit
        // that tall text rather than the 200 by 930 box.
        auto* Label20 = label(JSshuju, QStringLiteral("Label20"), QStringLiteral("球\r\n队\r\n成\r\n员"), 180,
                              700, 200, 930);
        Label20->setAutoSize(true);
        ListQiudui = new ListBox(JSshuju);
        Twips::setGeometry(ListQiudui, 360, 700, 1200, 930);
        ListQiudui->setBackColor(Colors::rgb(255, 255, 192));
        ListQiudui->addItem(QStringLiteral("张三"));
        ListQiudui->addItem(QStringLiteral("李四"));
        Teshu = new CheckBox(JSshuju);
        Teshu->setCaption(QStringLiteral("增减身高是否产生特殊能力"));
        Teshu->setFontBold(true);
        Twips::setGeometry(Teshu, 600, 1750, 2895, 240);
        Teshu->setValue(true);
        // An unbordered, untitled frame used only to hold the three coloured position buttons
        // together.
        auto* positions = frame(JSshuju, QStringLiteral("Frame1e"), QString(), 120, 2100, 3975, 330);
        positions->setBorder(false);
        const QList<QColor> backs{Colors::rgb(255, 100, 35), Colors::rgb(189, 77, 255),
                                  Colors::rgb(88, 207, 255)};
        const QStringList names{QStringLiteral("C"), QStringLiteral("PF"), QStringLiteral("SF")};
        for (int i = 0; i < 3; ++i) {
            auto* option = new OptionButton(positions);
            option->setObjectName(names.at(i));
            option->setCaption(names.at(i));
            option->setGraphical(true);
            option->setFontSize(10.5);
            option->setForeColor(Colors::rgb(64, 64, 64));
            option->setBackColor(backs.at(i));
            // Buttons start at 120, 880 and 1640 twips, 760 apart with a width of 700, which
            // leaves a 60 twip gap between them.
            Twips::setGeometry(option, 120 + i * 760, 20, 700, 275);
            // Only the first button, C, starts checked.
            if (i == 0)
                option->setValue(true);
        }
        jineng = new OptionButton(JSshuju);
        jineng->setCaption(QStringLiteral("技能"));
        Twips::setGeometry(jineng, 600, 2550, 900, 240);
        auto* huashi = new OptionButton(JSshuju);
        huashi->setCaption(QStringLiteral("花式动作"));
        Twips::setGeometry(huashi, 1600, 2550, 1200, 240);
        auto* caozuo =
            frame(JSshuju, QStringLiteral("caozuo"), QStringLiteral("数据操作"), 240, 2850, 3735, 600);
        caozuo->setCaptionColor(Colors::rgb(26, 128, 149));
        baocun = new CommandButton(caozuo);
        baocun->setCaption(QStringLiteral("保 存"));
        baocun->setFontBold(true);
        Twips::setGeometry(baocun, 240, 200, 735, 375);

        Image1 = new ImageBox(this);
        Twips::setGeometry(Image1, 6900, 300, 2100, 1500);
        // A small bar chart drawn in code: three dark green bars on a light blue ground, each
        // ending at y 75 (40 + 35, 20 + 55, 5 + 70) with heights 35, 55 and 70.
        QImage chart(120, 80, QImage::Format_RGB32);
        chart.fill(Colors::rgb(108, 193, 255));
        QPainter painter(&chart);
        painter.fillRect(10, 40, 20, 35, Qt::darkGreen);
        painter.fillRect(40, 20, 20, 55, Qt::darkGreen);
        painter.fillRect(70, 5, 20, 70, Qt::darkGreen);
        painter.end();
        Image1->setPicture(QPixmap::fromImage(chart));

        // The bottom strip starts 10 twips left of the client edge and is 9340 twips wide, so it
        // runs past both sides; the timer then slides it further left.
        Frame6 = frame(this, QStringLiteral("Frame6"), QString(), -10, 5640, 9340, 255);
        Frame6->setBorder(false);
        // The caption carries tag-like text and an ampersand, so the strip also exercises how a
        // label shows such characters; auto-size then fits the label to it.
        Tip = label(Frame6, QStringLiteral("Tip"),
                    QStringLiteral("欢迎使用砚澄！<b>不是</b>富文本 & 也不是助记符"), 0, 30, 720, 180);
        Tip->setAutoSize(true);
        Tip->setForeColor(Colors::rgb(192, 0, 0));
        // A 15 twip wide green rule across the lower middle of the window, kept as JYT.
        JYT = line(this, 2450, 5300, 6000, 5300, Colors::rgb(0, 128, 0));
        JYT->setBorderWidth(15);
        // The timer is enabled in the constructor and its Elapsed signal calls Timer1_Timer, which
        // is the only thing that moves Frame6.
        Timer1 = new Timer(this);
        Timer1->setInterval(20);
        Timer1->setEnabled(true);
        connect(Timer1, &Timer::Elapsed, this, &EveryControl::Timer1_Timer);
    }

    // Pointers to the controls the tests or the timer handler reach; all are children of the form
    // and go with it.
    Frame* Frame1 = nullptr;
    Frame* Frame2 = nullptr;
    Frame* JSshuju = nullptr;
    Frame* Frame6 = nullptr;
    DropDownList* Qiudui = nullptr;
    DropDownList* Xingming = nullptr;
    DropDownList* ZYe = nullptr;
    Label* Xingbie = nullptr;
    Label* Label_XXZL = nullptr;
    Label* Label_SBKK = nullptr;
    Label* Tip = nullptr;
    EditableCombo* xingming = nullptr;
    TextBox* paodong = nullptr;
    ListBox* ListQiudui = nullptr;
    CheckBox* Teshu = nullptr;
    OptionButton* jineng = nullptr;
    CommandButton* baocun = nullptr;
    ImageBox* Image1 = nullptr;
    Line* JYT = nullptr;
    Timer* Timer1 = nullptr;

    // The ticker step: 15 twips to the left.
    void Timer1_Timer() { Twips::setLeft(Frame6, Twips::left(Frame6) - 15); }

private:
    // Creates a frame under parent with the shared caption colour and background, then places it
    // in twips; callers change the caption colour or border afterwards where a frame differs.
    static Frame* frame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                        int h)
    {
        auto* f = new Frame(parent);
        f->setObjectName(name);
        f->setCaption(caption);
        f->setCaptionColor(Colors::rgb(64, 64, 64));
        f->setBackColor(PaleGreen);
        Twips::setGeometry(f, l, t, w, h);
        return f;
    }
    // Creates a named label placed in twips; auto-size is set before the caption, so the caption
    // is already under the chosen sizing when it is assigned.
    static Label* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                        int h, bool autoSize = true)
    {
        auto* lb = new Label(parent);
        lb->setObjectName(name);
        Twips::setGeometry(lb, l, t, w, h);
        lb->setAutoSize(autoSize);
        lb->setCaption(caption);
        return lb;
    }
    // Creates a line between two points in the parent's coordinates and colours it; callers set a
    // width afterwards when they want more than the default.
    static Line* line(QWidget* parent, int x1, int y1, int x2, int y2, const QColor& colour)
    {
        auto* ln = new Line(parent);
        ln->setPoints(x1, y1, x2, y2);
        ln->setColor(colour);
        return ln;
    }
};

} // namespace

// A window with every kind of control of the kit: they work side by side, and
// the window takes the size its twips give.
class TestEveryControl : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test: unloads every form in the registry and then delivers the pending
    // deferred deletes, so the windows each test created are destroyed before the next one starts.
    void cleanup()
    {
        FormRegistry::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void everyControlWorksInOneWindow();
    void clientSizeInTwips();
};

// Each check works on one control while all the others are present, in one shown window.
void TestEveryControl::everyControlWorksInOneWindow()
{
    auto* window = new EveryControl;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // findChild by object name must return the very pointer the form keeps, which shows the name
    // given through label() is the one set.
    QCOMPARE(window->findChild<Label*>(QStringLiteral("Label_SBKK")), window->Label_SBKK);
    QStringList clicks;
    // The lambda reads the text at the moment Click fires, so the recorded list shows both that
    // setText emits Click once and that the new text is already in place.
    connect(window->Qiudui, &DropDownList::Click, window, [&] { clicks << window->Qiudui->text(); });
    window->Qiudui->setText(QStringLiteral("【查看所有角色】"));
    QCOMPARE(clicks, QStringList{QStringLiteral("【查看所有角色】")});

    // Moving the pointer onto the label puts it in its hover state; the test expects it bold and
    // in the red set on the copied look.
    Pointer::move(window->Label_SBKK);
    QVERIFY(window->Label_SBKK->fontBold());
    QCOMPARE(window->Label_SBKK->foreColor(), Colors::rgb(255, 0, 0));

    // The text box already holds its two-character maximum, so the typed 9 must be refused.
    QTest::keyClicks(window->paodong, QStringLiteral("9"));
    QCOMPARE(window->paodong->text(), QStringLiteral("07"));

    // Three ticks at 15 twips each: the strip must end 45 twips left of where it began, so a tick
    // that did not reach the handler would leave it short.
    const int left = Twips::left(window->Frame6);
    for (int i = 0; i < 3; ++i)
        QVERIFY(window->Timer1->tick());
    QCOMPARE(Twips::left(window->Frame6), left - 45);
}

// 9300 by 6000 twips of client area: 620 by 400 pixels as drawn.
void TestEveryControl::clientSizeInTwips()
{
    auto* window = new EveryControl;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The grab is the client area only, so 9300 and 6000 twips divided by 15 give exactly 620 by
    // 400.
    QCOMPARE(window->grab().size(), QSize(620, 400));
}

QTEST_MAIN(TestEveryControl)
#include "tst_everycontrol.moc"
