#pragma once

#include <QString>
#include <QStringList>

// The program's font families "GravenCondC" and "GravenCondCBold", drawn with
// Roboto Condensed (package fonts-roboto): the bold family is the same face
// asked for in bold weight.
namespace AppFonts {

inline const QString Regular = QStringLiteral("GravenCondC");
inline const QString Bold = QStringLiteral("GravenCondCBold");

// Where the Roboto Condensed files are looked for, in order.
QStringList searchFolders();
// Loads the Roboto Condensed faces and maps both families onto them. Returns
// the family they map to (the system's default when the files are missing).
QString install();

} // namespace AppFonts
