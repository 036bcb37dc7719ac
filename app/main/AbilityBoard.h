#pragma once

#include "app/core/AbilityRows.h"
#include "app/main/MainPart.h"

#include <array>

class LayoutTable;

// Frame4, 角色能力值信息: the ability board. Per ability and for the sum
// (综合) a row of a name label (a link to the ability's explanation), a
// value label and a class reference mark, and under the rows the links to
// the comparison window and to the share text.
class AbilityBoard : public MainPart {
    Q_OBJECT
public:
    explicit AbilityBoard(QWidget* window);

    static const LayoutTable& layout();

    // Ability-name labels (links), in ability order, the sum last.
    Label* Label_PD;
    Label* Label_TT;
    Label* Label_DK;
    Label* Label_CQ;
    Label* Label_YQ;
    Label* Label_LB;
    Label* Label_GM;
    Label* Label_QD;
    Label* Label_ZT;
    Label* Label_SF;
    Label* Label_GL;
    Label* Label_JT;
    Label* label_ZH;
    // Value labels.
    Label* Paodong;
    Label* Tantiao;
    Label* Duikang;
    Label* Chuanqiu;
    Label* Yunqiu;
    Label* Lanban;
    Label* Gaimao;
    Label* Qiangduan;
    Label* Zhongtou;
    Label* Sanfen;
    Label* Guanlan;
    Label* Jintou;
    Label* Zonghe;
    // Class reference marks.
    Label* PD;
    Label* TT;
    Label* DK;
    Label* CQ;
    Label* YQ;
    Label* LB;
    Label* GM;
    Label* QD;
    Label* ZT;
    Label* SF;
    Label* GL;
    Label* JT;
    Label* ZH;
    Label* Label_NLDB; // 能力对比
    Label* Label_FZNL; // 分享能力

    // The same controls in the orders the procedures walk them.
    // The twelve abilities in ability order (跑动 ... 近投).
    std::array<Label*, DatabaseFormat::AbilityCount> AbilityValueLabels; // Paodong ... Jintou
    std::array<Label*, DatabaseFormat::AbilityCount> AbilityMarkLabels;  // PD ... JT
    // The thirteen rows: the twelve abilities, then the sum (AbilityRows).
    std::array<Label*, AbilityRowCount> RowNameLabels;  // Label_PD ... Label_JT, label_ZH
    std::array<Label*, AbilityRowCount> RowValueLabels; // Paodong ... Jintou, Zonghe

    // Pointer over the board's interior: its links and rows back to regular.
    void Frame4_MouseMove();
    // A name label or its value label under the pointer: both bold (row 0..12).
    void AbilityRow_MouseMove(int row);
    void Label_NLDB_Click();
    // The value captions padded as the position and height steps pad them
    // (CaptionArithmetic.h).
    void PadAbilityCaptions();
};
