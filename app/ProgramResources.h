#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures built into KVT2012.
namespace ProgramResources {

// The file name of the program icon, beside the program.
inline const QString IconFileName = QStringLiteral("KVT2012.png");

// The splash window's background picture (130 x 60 PNG: Qt reads PNG
// itself, where a JPEG would load image plugins at every start).
QPixmap splashPicture();
// The program icon of every window.
QIcon programIcon();
// The icon's PNG bytes, for a copy beside the program.
QByteArray programIconPng();

} // namespace ProgramResources
