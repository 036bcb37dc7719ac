#include "app/MainLayout.h"

namespace {

// Name, container, Left, Top, Width, Height (twips). The labels whose text
// a line of the window font (16 pixels at 9 pt) would not fit are taller than
// designed, downwards: the team line (210 designed) and, inside their 2-pixel
// borders, the outfit result labels (240 designed).
const LayoutTable kPlaces = {
    // Frames, in the window's stacking order; the four setting panels share one place.
    // 15 twips taller than designed (255): the message line takes a line of
    // the window font, 16 pixels, below its 2-pixel top margin.
    {"Frame6", "", -10, 6640, 4740, 270},
    {"Frame5", "", 2490, 5760, 2055, 640},
    {"Frame3", "", 200, 5040, 2055, 1360},
    {"Frame4", "", 2490, 200, 2055, 5450},
    {"Frame1", "", 200, 200, 2055, 2340},
    {"Frame2", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    {"Frame2_4", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    {"Frame2_3", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},
    {"Frame2_2", "", SettingPanelLeft, SettingPanelTop, SettingPanelWidth, SettingPanelHeight},

    // Frame6: the ticker strip
    {"Tip", "Frame6", 0, 30, 720, 180},

    // Frame5: software information
    {"L_About", "Frame5", 180, 320, 735, 180},
    {"L_SET", "Frame5", 1170, 315, 735, 180},

    // Frame3: the tool menu, two columns of three
    {"L_SJzs", "Frame3", 180, 350, 735, 180},
    {"L_XQzs", "Frame3", 1180, 350, 735, 180},
    {"L_JNzs", "Frame3", 180, 690, 735, 180},
    {"L_IE", "Frame3", 1180, 690, 735, 180},
    {"L_ZDzs", "Frame3", 180, 1030, 735, 180},
    {"L_GG", "Frame3", 1180, 1030, 735, 180},

    // Frame4: per ability and the sum a name label, a value label and a class mark.
    // The marks have no designed width (auto size fits their caption); 600
    // keeps them inside the frame.
    {"Label_PD", "Frame4", 180, 360, 450, 180},
    {"Paodong", "Frame4", 720, 380, 495, 255},
    {"PD", "Frame4", 1200, 375, 600, 180},
    {"Label_TT", "Frame4", 180, 735, 450, 180},
    {"Tantiao", "Frame4", 720, 740, 495, 255},
    {"TT", "Frame4", 1200, 730, 600, 180},
    {"Label_DK", "Frame4", 180, 1110, 450, 180},
    {"Duikang", "Frame4", 720, 1106, 495, 255},
    {"DK", "Frame4", 1200, 1096, 600, 180},
    {"Label_CQ", "Frame4", 180, 1485, 450, 180},
    {"Chuanqiu", "Frame4", 720, 1478, 495, 255},
    {"CQ", "Frame4", 1200, 1470, 600, 180},
    {"Label_YQ", "Frame4", 180, 1845, 450, 180},
    {"Yunqiu", "Frame4", 720, 1838, 495, 255},
    {"YQ", "Frame4", 1200, 1828, 600, 180},
    {"Label_LB", "Frame4", 180, 2205, 450, 180},
    {"Lanban", "Frame4", 720, 2199, 495, 255},
    {"LB", "Frame4", 1200, 2189, 600, 180},
    {"Label_GM", "Frame4", 180, 2565, 450, 180},
    {"Gaimao", "Frame4", 720, 2558, 495, 255},
    {"GM", "Frame4", 1200, 2548, 600, 180},
    {"Label_QD", "Frame4", 180, 2925, 450, 180},
    {"Qiangduan", "Frame4", 720, 2921, 495, 255},
    {"QD", "Frame4", 1200, 2911, 600, 180},
    {"Label_ZT", "Frame4", 180, 3285, 450, 180},
    {"Zhongtou", "Frame4", 720, 3284, 495, 255},
    {"ZT", "Frame4", 1200, 3274, 600, 180},
    {"Label_SF", "Frame4", 180, 3645, 450, 180},
    {"Sanfen", "Frame4", 720, 3647, 495, 255},
    {"SF", "Frame4", 1200, 3637, 600, 180},
    {"Label_GL", "Frame4", 180, 4005, 450, 180},
    {"Guanlan", "Frame4", 720, 4010, 495, 255},
    {"GL", "Frame4", 1200, 4000, 600, 180},
    {"Label_JT", "Frame4", 180, 4365, 450, 180},
    {"Jintou", "Frame4", 720, 4373, 495, 255},
    {"JT", "Frame4", 1200, 4363, 600, 180},
    {"label_ZH", "Frame4", 180, 4725, 450, 180},
    {"Zonghe", "Frame4", 720, 4740, 495, 255},
    {"ZH", "Frame4", 1200, 4735, 600, 180},
    {"Label_NLDB", "Frame4", 180, 5110, 735, 180},
    {"Label_FZNL", "Frame4", 1170, 5110, 735, 180},

    // Frame1: team, character and the record's basic facts
    {"Qiudui", "Frame1", 150, 280, 1780, 300},
    {"Qiudui2", "Frame1", 0, 345, 2030, 240},
    {"Label2", "Frame1", 180, 720, 450, 180},
    {"Xingming", "Frame1", 730, 660, 1200, 300},
    {"Label14", "Frame1", 180, 1050, 450, 180},
    {"Xingbie", "Frame1", 720, 1035, 1095, 255},
    {"Label17", "Frame1", 180, 1380, 450, 180},
    {"Zhiye", "Frame1", 720, 1365, 1095, 255},
    {"Label15", "Frame1", 180, 1710, 450, 180},
    {"Shengao", "Frame1", 720, 1695, 1095, 255},
    {"Label_XXZL", "Frame1", 180, 2040, 735, 180},
    {"Label_SBKK", "Frame1", 1180, 2040, 735, 180},

    // Frame2, panel ㈠
    {"Label18", "Frame2", 180, 360, 450, 180},
    {"ZYe", "Frame2", 750, 300, 1110, 300},
    {"Label22", "Frame2", 180, 735, 450, 180},
    {"Dji", "Frame2", 750, 675, 1110, 300},
    {"Label19", "Frame2", 180, 1095, 450, 180},
    {"Sgao", "Frame2", 750, 1050, 1110, 300},
    {"Label23", "Frame2", 180, 1470, 450, 180},
    {"Xlian", "Frame2", 750, 1425, 1110, 300},
    {"Label26", "Frame2", 180, 1845, 450, 180},
    {"Vip", "Frame2", 750, 1800, 1110, 300},

    // Frame2_2, panel ㈡: each clothing row holds its result label, second list and
    // first list in one place
    {"Label7", "Frame2_2", 50, 360, 540, 180},
    {"Youxie", "Frame2_2", 650, 340, 1350, 300},
    {"Youxie2", "Frame2_2", 650, 300, 1350, 300},
    {"Youxie1", "Frame2_2", 650, 300, 1350, 300},
    {"Label9", "Frame2_2", 50, 735, 540, 180},
    {"Wuxie", "Frame2_2", 650, 675, 1350, 300},
    {"Label8", "Frame2_2", 50, 1095, 540, 180},
    {"Shangyi", "Frame2_2", 650, 1080, 1350, 300},
    {"Shangyi2", "Frame2_2", 650, 1050, 1350, 300},
    {"Shangyi1", "Frame2_2", 650, 1050, 1350, 300},
    {"Label10", "Frame2_2", 50, 1470, 540, 180},
    {"Xiayi", "Frame2_2", 650, 1440, 1350, 300},
    {"Xiayi2", "Frame2_2", 650, 1425, 1350, 300},
    {"Xiayi1", "Frame2_2", 650, 1425, 1350, 300},
    {"Label11", "Frame2_2", 50, 1845, 540, 180},
    {"Xiezi", "Frame2_2", 650, 1820, 1350, 300},
    {"Xiezi2", "Frame2_2", 650, 1800, 1350, 300},
    {"Xiezi1", "Frame2_2", 650, 1800, 1350, 300},

    // Frame2_3, panel ㈢ (its row labels line up at Left 100)
    {"Label6", "Frame2_3", 100, 360, 540, 180},
    {"Jiaqiangbao", "Frame2_3", 705, 340, 1230, 300},
    {"Jiaqiangbao2", "Frame2_3", 700, 300, 1230, 300},
    {"Jiaqiangbao1", "Frame2_3", 700, 300, 1230, 300},
    {"Label4", "Frame2_3", 100, 735, 540, 180},
    {"Xinshouzhuang", "Frame2_3", 700, 675, 1230, 300},
    {"Label5", "Frame2_3", 100, 1095, 540, 180},
    {"Faxing", "Frame2_3", 700, 1050, 1230, 300},
    {"Label3", "Frame2_3", 100, 1470, 540, 180},
    {"Toubeibu", "Frame2_3", 700, 1425, 1230, 300},
    {"Label1", "Frame2_3", 100, 1845, 540, 180},
    {"Shoujianbu", "Frame2_3", 700, 1800, 1230, 300},

    // Frame2_4, panel ㈣, on the grid of panel ㈢ (row labels at 105 here)
    {"Label13", "Frame2_4", 105, 360, 540, 180},
    {"Tuijiaobu", "Frame2_4", 700, 300, 1230, 300},
    {"Label20", "Frame2_4", 105, 735, 540, 180},
    {"DuiyouA1", "Frame2_4", 700, 675, 1230, 300},
    {"Label16", "Frame2_4", 105, 1095, 540, 180},
    {"DuiyouA2", "Frame2_4", 700, 1050, 1230, 300},
    {"Label21", "Frame2_4", 105, 1470, 540, 180},
    {"DuiyouB1", "Frame2_4", 700, 1425, 1230, 300},
    {"Label24", "Frame2_4", 105, 1845, 540, 180},
    {"DuiyouB2", "Frame2_4", 700, 1800, 1230, 300},
    // The window's timers: interval (ms), on from the start.
    LayoutTimer{"Timer1", 20, false},   // ticker step
    LayoutTimer{"Timer2", 10, true},    // fade-in step
    LayoutTimer{"Timer3", 1, false},    // fade-out step on closing
    LayoutTimer{"Timer4", 200, false},  // blink step of changed values
    LayoutTimer{"Timer5", 1300, false}, // end of the blink
};

// Container, X1, Y1, X2, Y2 (twips), colour: the rules under the rows and the
// separators between links.
const QList<MainLinePlace> kLines = {
    // Frame5: between 关于软件 and 分享软件
    {"Frame5", 1025, 295, 1025, 520, 192, 192, 192},
    // Frame3: between the two columns of the tool menu
    {"Frame3", 1020, 330, 1020, 1240, 192, 192, 192},
    // Frame4: a rule under each of the thirteen rows, and between the two links
    {"Frame4", 720, 540, 1800, 540, 128, 128, 128},
    {"Frame4", 720, 907, 1800, 907, 128, 128, 128},
    {"Frame4", 720, 1273, 1800, 1273, 128, 128, 128},
    {"Frame4", 720, 1643, 1800, 1643, 128, 128, 128},
    {"Frame4", 720, 2003, 1800, 2003, 128, 128, 128},
    {"Frame4", 720, 2368, 1800, 2368, 128, 128, 128},
    {"Frame4", 720, 2732, 1800, 2732, 128, 128, 128},
    {"Frame4", 720, 3088, 1800, 3088, 128, 128, 128},
    {"Frame4", 720, 3452, 1800, 3452, 128, 128, 128},
    {"Frame4", 720, 3816, 1800, 3816, 128, 128, 128},
    {"Frame4", 720, 4165, 1800, 4165, 128, 128, 128},
    {"Frame4", 720, 4550, 1800, 4550, 128, 128, 128},
    {"Frame4", 720, 4900, 1800, 4900, 128, 128, 128},
    {"Frame4", 1020, 5100, 1020, 5310, 192, 192, 192},
    // Frame1: rules under 性别, 职业 and 身高, and between the two links
    {"Frame1", 720, 1230, 1800, 1230, 128, 128, 128},
    {"Frame1", 720, 1560, 1800, 1560, 128, 128, 128},
    {"Frame1", 720, 1890, 1800, 1890, 128, 128, 128},
    {"Frame1", 1035, 2040, 1035, 2240, 192, 192, 192},
};

} // namespace

const LayoutTable& MainLayout()
{
    return kPlaces;
}

const std::vector<MainPlace>& MainPlaces()
{
    return kPlaces.places();
}

const QList<MainLinePlace>& MainLines()
{
    return kLines;
}
