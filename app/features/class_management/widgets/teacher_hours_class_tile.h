#pragma once

#include "platform/ui/collapsible_card.h"

#include <QMap>
#include <QStringList>

class QGridLayout;
class QLabel;

namespace quillory {

class HoursField;

// One class of the per-class hour targets: a collapsible card titled by the class label with the sums of
// both semesters, holding a row per subject with a field for semester 1 and one for semester 2 (or a
// hint while the class has no subjects). The sums stand under the label when the title is narrower
// than 300 px.
class TeacherHoursClassTile : public ui::CollapsibleCard {
    Q_OBJECT
public:
    static constexpr int kNarrowTitle = 300;

    TeacherHoursClassTile(const QString& classKey, const QString& label, QWidget* parent = nullptr);

    const QString& classKey() const { return classKey_; }
    // A renamed class: the title and the fields' names follow.
    void setLabel(const QString& label);
    // Keeps the rows of subjects that stay, so a focused field is never made anew.
    void setSubjects(const QStringList& subjects);
    const QStringList& subjects() const { return subjects_; }
    HoursField* field(int semester, const QString& subject) const;
    void setSums(int first, int second);
    QString sumText(int semester) const;
    void setEditable(bool editable);
    bool sumsBelowLabel() const { return sumsBelow_; }

signals:
    void edited(int semester, const QString& subject, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRows();
    void placeSums();
    QString fieldName(int semester, const QString& subject) const;

    QString classKey_;
    QString label_;
    QWidget* sums_;
    QLabel* firstSum_;
    QLabel* secondSum_;
    QLabel* hint_;
    QWidget* table_;
    QGridLayout* grid_;
    QList<QWidget*> headers_;
    QStringList subjects_;
    QMap<QString, QLabel*> names_;
    QMap<QString, HoursField*> fields_;  // "<semester>|<subject>"
    bool editable_ = true;
    bool sumsBelow_ = false;
};

}  // namespace quillory
