/*
 * Emits clicked() after QLabel has handled the release.
 */
#pragma once

#include <QLabel>

// A label that reports clicks.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Set by a left press; another button's press or any release clears it.
    bool mPressed = false;
};
