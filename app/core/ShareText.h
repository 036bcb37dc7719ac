#pragma once

#include "database/Abilities.h"

#include <QString>
#include <array>

// The two texts that Main puts on the clipboard for the user to paste into a
// chat or a forum post: the card of the build on show and the recommendation
// of the program. Both are built from plain values that the click handlers
// gather from Main's controls at the click; nothing is stored for them.

// A result label of a two-list row (Youxie, Shangyi, Xiayi, Xiezi, Jiaqiangbao)
// as the handler sees it: its caption and its own Visible property (not
// whether its panel happens to be on show).
struct ShareResultLabel {
    QString caption;
    bool visible = false;
};

// A one-step list of panels two to four as the handler sees it: its text and
// whether it is still enabled.
struct ShareOptionList {
    QString text;
    bool open = false;
};

// A value label's caption and the caption of the class mark beside it.
struct ShareAbility {
    QString value;
    QString mark;
};

// Everything the share text reads, named after the control or form variable
// it comes from.
struct ShareTextFields {
    QString Xingming; // text of the character list
    QString ZYe;      // texts of the five lists of panel one
    QString Sgao;
    QString Dji;
    QString Xlian;
    QString Vip;

    ShareResultLabel Youxie;
    ShareOptionList Wuxie;
    ShareResultLabel Shangyi;
    ShareResultLabel Xiayi;
    ShareResultLabel Xiezi;

    ShareResultLabel Jiaqiangbao;
    ShareOptionList Xinshouzhuang;
    ShareOptionList Faxing;
    ShareOptionList Toubeibu;
    ShareOptionList Shoujianbu;

    ShareOptionList Tuijiaobu;
    ShareOptionList DuiyouA1;
    ShareOptionList DuiyouA2;
    ShareOptionList DuiyouB1;
    ShareOptionList DuiyouB2;

    // Paodong .. Jintou with the marks PD .. JT, in ability order.
    std::array<ShareAbility, DatabaseFormat::AbilityCount> abilities;
    ShareAbility Zonghe; // with the mark ZH

    QString RecordRecommendedPosition;
    QString RecordLink;
    QString VersionText;
};

// The 45-line card of the build, CR LF between lines and none after the last.
// The last two lines carry the microblog and forum home addresses as given.
//
// It describes the build on show: a result label that the panel reset hid
// still holds the previous build's caption, and a list still open after the
// one-horn rule refused its pick still shows the refused text; both give an
// empty value, since neither belongs to the build whose values are shown.
QString ShareText(const ShareTextFields& fields, const QString& microblogAddress,
                  const QString& forumHomeAddress);

// The one-line recommendation of the program, ending with the address of its
// discussion thread.
QString RecommendationText(const QString& productThreadAddress);

// Confirmations of the two copies (information icon, OK, MainBoxTitle()).
QString ShareCopiedMessage();
QString RecommendationCopiedMessage();
