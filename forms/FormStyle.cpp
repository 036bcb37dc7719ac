#include "forms/FormStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

QString FormStyle::fontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"WenQuanYi Zen Hei", "Noto Sans CJK SC"})
            if (installed.contains(QLatin1String(candidate), Qt::CaseInsensitive))
                return QString::fromLatin1(candidate);
        return QApplication::font().family();
    }();
    return family;
}

QFont FormStyle::font(qreal pointSize, bool bold)
{
    QFont f(fontFamily());
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QFont FormStyle::withHalfWidthLatin(const QFont& font)
{
    static const QString mono = QStringLiteral("WenQuanYi Zen Hei Mono");
    static const bool installed = QFontDatabase::families().contains(mono);
    if (!installed || font.family().compare(QLatin1String("WenQuanYi Zen Hei"), Qt::CaseInsensitive) != 0)
        return font;
    QFont f = font;
    f.setFamily(mono);
    return f;
}

namespace {

// The classic option button and check box draw their caption 3 pixels after
// the circle or box; Qt's Windows style leaves 6, which takes from a caption
// the width its button was designed for: "得分后卫（SG）" ran into the next
// button.
class ClassicCaptionGap : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QStyle* FormStyle::buttonStyle(QWidget* button)
{
    auto* style = new ClassicCaptionGap(QApplication::style()->name());
    style->setParent(button);
    return style;
}

void FormStyle::install(QApplication& app)
{
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(classic);
    app.setFont(font());
}
