#pragma once

#include "VehicleNotesModel.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ProfileColumn;
class ProfilePhotos;
class Screen;

// What the profile screen shows beside its table: the MODULS / INFO switch,
// and in INFO the notes of one of the two vehicles (a second switch picks
// which), with their zoom and the pictures a note opens.
class ProfileInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen's notes")
    Q_PROPERTY(VehicleNotesModel *notes READ notes CONSTANT)
    Q_PROPERTY(bool scrollVisible READ scrollVisible NOTIFY modeChanged)
    Q_PROPERTY(bool notesVisible READ notesVisible NOTIFY modeChanged)
    Q_PROPERTY(int segment READ segment NOTIFY modeChanged)
    Q_PROPERTY(QStringList segmentTitles READ segmentTitles NOTIFY modeChanged)
    Q_PROPERTY(bool segment2Visible READ segment2Visible NOTIFY modeChanged)
    Q_PROPERTY(int segment2 READ segment2 NOTIFY modeChanged)
    Q_PROPERTY(QStringList segment2Titles READ segment2Titles NOTIFY modeChanged)
    Q_PROPERTY(bool segment2SecondEnabled READ segment2SecondEnabled NOTIFY modeChanged)
    Q_PROPERTY(LabelState segmentNormal READ segmentNormal CONSTANT)
    Q_PROPERTY(LabelState segmentSelected READ segmentSelected CONSTANT)
    Q_PROPERTY(int animationKind READ animationKind NOTIFY notesChanged)
    // What INFO says in place of notes: "No notes" for a vehicle without any.
    Q_PROPERTY(QString notesPlaceholder READ notesPlaceholder NOTIFY notesChanged)
public:
    ProfileInfo(Screen &owner, ProfileColumn *column1, ProfileColumn *column2, ProfilePhotos &photos,
                QObject *parent = nullptr);

    VehicleNotesModel *notes() const { return m_notes; }
    // Back to MODULS, with the switch titles of the current language and
    // vehicles.
    void reset();

    // The first switch: 0 the table (MODULS), 1 the notes (INFO).
    Q_INVOKABLE void segmentedControlChanged(int index);
    // The second switch: the notes of column 1's (0) or column 2's (1) vehicle.
    Q_INVOKABLE void segmentedControlChanged2(int index);
    // A pinch over a notes row; `changing` false for its other states.
    Q_INVOKABLE void handlePinch(int row, double scale, bool changing = true);
    // A notes row was tapped: a picture opens the gallery.
    Q_INVOKABLE void selectNote(int row);

    bool scrollVisible() const { return m_segment == 0; }
    bool notesVisible() const { return m_segment == 1; }
    int segment() const { return m_segment; }
    QStringList segmentTitles() const { return m_segmentTitles; }
    bool segment2Visible() const { return m_segment2Visible; }
    int segment2() const { return m_segment2; }
    QStringList segment2Titles() const { return m_segment2Titles; }
    bool segment2SecondEnabled() const { return !m_segment2Titles.value(1).isEmpty(); }
    LabelState segmentNormal() const;
    LabelState segmentSelected() const;
    int animationKind() const { return m_animationKind; }
    QString notesPlaceholder() const;

signals:
    void modeChanged();
    void notesChanged();

private:
    Screen &m_owner;
    ProfileColumn *m_columns[2];
    ProfilePhotos &m_photos;
    VehicleNotesModel *m_notes;
    int m_segment = 0;
    int m_segment2 = 0;
    bool m_segment2Visible = false;
    QStringList m_segmentTitles{QString(), QString()};
    QStringList m_segment2Titles{QString(), QString()};
    int m_animationKind = 0;
};
