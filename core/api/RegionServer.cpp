/*
 * Builds the region table from Config on demand and maps the stored code to one of its rows.
 * choose() writes the code that selected() later looks up.
 */
#include "api/RegionServer.h"

#include "services/Config.h"
#include "services/UserDefaults.h"

using namespace Qt::StringLiterals;

QList<RegionServer> RegionServer::table(const Config &config)
{
    auto row = [&config](const QString &code, const QString &label) {
        return RegionServer{code, u"  "_s + label, label, config.apiHost(code),
                            config.apiKey(code)};
    };
    return {
        row(u"NA"_s, u"North American Server"_s),
        row(u"EU"_s, u"European Server"_s),
        row(u"RU"_s, u"Russian Server"_s),
        row(u"ASIA"_s, u"Asian Server"_s),
    };
}

// Codes are compared exactly, so a stored "eu" finds no row and gives NA.
RegionServer RegionServer::selected(const Config &config, const UserDefaults &defaults)
{
    const QList<RegionServer> rows = table(config);
    const QString stored = defaults.stringForKey(UserDefaults::RegionServer);
    for (const RegionServer &row : rows) {
        if (row.code == stored)
            return row;
    }
    // Relies on NA being the first row of table().
    return rows.first();
}

void RegionServer::choose(const QString &code, UserDefaults &defaults)
{
    defaults.setObject(UserDefaults::RegionServer, code);
    defaults.synchronize();
}
