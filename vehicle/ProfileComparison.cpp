#include "ProfileComparison.h"

#include "ProfileColumn.h"
#include "ProfileSectionsModel.h"
#include "VehicleComparison.h"
#include "json/Json.h"
#include "ui/Screen.h"

using namespace Qt::StringLiterals;

ProfileComparison::ProfileComparison(Screen &owner, ProfileSectionsModel &sections, ProfileColumn *column1,
                                     ProfileColumn *column2, QObject *parent)
    : QObject(parent)
    , m_owner(owner)
    , m_sections(sections)
    , m_columns{column1, column2}
{
}

QString ProfileComparison::compareTitle() const
{
    return m_owner.localizedText(u"compare"_s);
}

void ProfileComparison::setGlobalColor()
{
    m_sections.setAllColors(m_color);
    // The cost keeps the colour its fill gave it (yellow for a gold price),
    // not a win colour of an earlier comparison.
    for (int column = 1; column <= 2; ++column)
        m_sections.setColor(column, u"Price"_s, priceColor(m_columns[column - 1]->goldPrice()));
}

void ProfileComparison::compare()
{
    setGlobalColor();
    if (!m_columns[0]->workingCopy() || !m_columns[1]->workingCopy())
        return;
    VehicleComparison::Input in[2];
    for (int i = 0; i < 2; ++i) {
        in[i].texts = m_sections.texts(i + 1);
        in[i].premium = Json::text(Unit::core(m_columns[i]->unit()).value(u"is_premium"_s));
    }
    const QHash<QString, int> winners = VehicleComparison::winners(in[0], in[1]);
    for (auto it = winners.constBegin(); it != winners.constEnd(); ++it)
        m_sections.setColor(it.value(), it.key(), m_winColor);
}
