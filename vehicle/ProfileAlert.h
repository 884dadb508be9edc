#pragma once

#include <QString>

class Screen;

// An alert with one button over the screen; the progress overlay goes first.
// The title and the message are looked up in the screen's language.
void presentProfileAlert(Screen &owner, const QString &title, const QString &message, const QString &buttonTitle);
