#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ProfileColumn;
class ProfileSectionsModel;
class Screen;

// The colours of the characteristics' values: white, a gold price yellow, and
// with two vehicles shown the better value of each compared row green.
class ProfileComparison : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen's comparison")
    // The title of the controls that replace a vehicle.
    Q_PROPERTY(QString compareTitle READ compareTitle CONSTANT)
public:
    ProfileComparison(Screen &owner, ProfileSectionsModel &sections, ProfileColumn *column1, ProfileColumn *column2,
                      QObject *parent = nullptr);

    // Colours every value afresh; with both columns loaded, marks the winners.
    void compare();
    // The colour of a column's price after a fill.
    QColor priceColor(bool goldPrice) const { return goldPrice ? m_goldColor : m_color; }
    QString compareTitle() const;

private:
    void setGlobalColor();

    Screen &m_owner;
    ProfileSectionsModel &m_sections;
    ProfileColumn *m_columns[2];
    QColor m_goldColor = QColor(Qt::yellow);
    QColor m_winColor = QColor(Qt::green);
    QColor m_color = QColor(Qt::white);
};
