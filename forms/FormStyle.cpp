#include "forms/FormStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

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

void FormStyle::install(QApplication& app)
{
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(classic);
    app.setFont(font());
}
