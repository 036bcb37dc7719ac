#pragma once

// The controls of panels ㈡ to ㈣ that the outfit steps work on, named as the
// main window names them, so a window can map each one to its widget by name.

// The twenty choice lists, in the order of the walk.
enum class OutfitList {
    Youxie1,
    Youxie2,
    Wuxie,
    Shangyi1,
    Shangyi2,
    Xiayi1,
    Xiayi2,
    Xiezi1,
    Xiezi2,
    Jiaqiangbao1,
    Jiaqiangbao2,
    Xinshouzhuang,
    Faxing,
    Toubeibu,
    Shoujianbu,
    Tuijiaobu,
    DuiyouA1,
    DuiyouA2,
    DuiyouB1,
    DuiyouB2,
};
inline constexpr int OutfitListCount = 20;

// The labels that show a finished two-list row.
enum class OutfitResultLabel { Youxie, Shangyi, Xiayi, Xiezi, Jiaqiangbao };
inline constexpr int OutfitResultLabelCount = 5;

// The four setting panels ㈠ to ㈣.
enum class OutfitPanel { Frame2, Frame2_2, Frame2_3, Frame2_4 };
inline constexpr int OutfitPanelCount = 4;

// Control names ("Youxie1", "Jiaqiangbao", "Frame2_3").
const char* OutfitListName(OutfitList list);
const char* OutfitResultLabelName(OutfitResultLabel label);
const char* OutfitPanelName(OutfitPanel panel);
