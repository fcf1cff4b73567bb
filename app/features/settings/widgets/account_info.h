#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

// The signed-in account: the name above the login ID, and the "로그아웃" button.
class AccountInfo : public QWidget {
    Q_OBJECT
public:
    explicit AccountInfo(QWidget* parent = nullptr);

    void setAccount(const QString& name, const QString& loginId);
    QLabel* nameLabel() const { return name_; }
    QLabel* idLabel() const { return id_; }

signals:
    void signOutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elideId();
    void applyColors();

    QLabel* name_;
    QLabel* id_;
    QString loginId_;
    QPushButton* signOut_;
};

}  // namespace quillory
