#pragma once

#include "SmartTextEditToolBox.h"
#include "SmtContext.h"

#include <QPointer>
#include <QToolButton>

// A button that edits a rich-text label in a floating tool box over its
// context. Its raise key names the remembered state by which a tool box
// reopens when the button is rebuilt. click() and showEditionToolbox() are
// the points a program's button extends; the tool box's aboutToClose()
// reaches onEditAboutToClose() unless the button itself is closing it.
class SmtTextButton : public QToolButton
{
    Q_OBJECT
public:
    SmtTextButton(QWidget *parent, const QString &keyRaising);
    ~SmtTextButton() override;

    QString key_raising() const { return mKeyRaising; }
    SmtContext &context() { return mContext; }
    SmartTextEditToolBox *toolbox() const { return mToolbox; }
    // Set while the button closes its own tool box.
    bool isClosing() const { return mClosing; }

public slots:
    virtual void click();
    // Opens the tool box over the context (once).
    virtual void showEditionToolbox();
    virtual void onEditAboutToClose() {}
    // Closes the tool box, the closing flag set.
    void closeToolbox();

signals:
    // The tool box changed the text.
    void modified();

protected:
    SmtContext mContext;

private:
    QString mKeyRaising;
    QPointer<SmartTextEditToolBox> mToolbox;
    bool mClosing = false;
};
