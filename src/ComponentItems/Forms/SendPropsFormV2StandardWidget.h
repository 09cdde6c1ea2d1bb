#pragma once

#include <QWidget>

class QLineEdit;
class QVBoxLayout;
class SendFormV2Props;

// The standard sending pane of a form's send settings: recipients, subject
// and sender. An empty field stands for the project's default, which the
// field shows as its placeholder.
class SendPropsFormV2StandardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SendPropsFormV2StandardWidget(QWidget *parent = nullptr);

    // Shows the record's fields (none without a record) without announcing a change.
    void loadProps(SendFormV2Props *props);
    // Writes the fields, blanks simplified, into the record.
    void storeProps(SendFormV2Props &props) const;
    // Each field's placeholder: the open project's default when it has one.
    void refreshPlaceholders();

    QLineEdit *toEdit() const { return mTo; }
    QLineEdit *subjectEdit() const { return mSubject; }
    QLineEdit *fromEdit() const { return mFrom; }

signals:
    void modified();

private:
    QLineEdit *addField(QVBoxLayout *layout, const QString &label);

    QLineEdit *mTo;
    QLineEdit *mSubject;
    QLineEdit *mFrom;
};
