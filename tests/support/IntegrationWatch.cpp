// Linked into every test labelled "integration" (see ironvale_add_test): the
// whole run is under the secret watch of SecretWatch.h.
#include "SecretWatch.h"

#include <QCoreApplication>

namespace {
void startSecretWatch()
{
    SecretWatch::start();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(startSecretWatch)
