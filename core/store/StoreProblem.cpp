#include "store/StoreProblem.h"

#include "services/AlertPresenter.h"
#include "services/Localizer.h"
#include "store/LocalStore.h"

using namespace Qt::StringLiterals;

void presentStoreProblem(const LocalStore &store, AlertPresenter &alerts, const Localizer &localizer)
{
    QString message;
    switch (store.problem()) {
    case LocalStore::Problem::None:
        return;
    case LocalStore::Problem::Replaced:
        message = localizer.localizedText(
            u"The saved history and favourites were damaged and could not be read. The damaged file was kept aside and a new one started."_s);
        break;
    case LocalStore::Problem::Newer:
        message = localizer
                      .localizedText(u"The saved history and favourites were written by a newer version of the program (database version %1). They are left as they are, and history and favourites are off."_s)
                      .arg(store.problemVersion());
        break;
    }
    alerts.presentMessage(localizer.localizedText(u"History and favourites"_s), message,
                          localizer.localizedText(u"Dismiss"_s), nullptr);
}
