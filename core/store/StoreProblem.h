#pragma once

class AlertPresenter;
class Localizer;
class LocalStore;

// The one message for what the local store's opening found (a damaged file
// set aside, or a file of a newer version keeping the store off); nothing
// when it found nothing.
void presentStoreProblem(const LocalStore &store, AlertPresenter &alerts, const Localizer &localizer);
