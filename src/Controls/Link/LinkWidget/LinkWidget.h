#pragma once

#include "Button.h"
#include "Controls/Link/LinkWidget/SecondaryLinkWidget.h"
#include "LinkModel/EntityLink.h"

#include <QPointer>
#include <QWidget>

class BaseLinkWidget;
class CheckBox;
class ImageLightboxProperty;
class QComboBox;
class QVBoxLayout;

// The link chooser: a combo box of the link kinds its caller allows (a mask
// of EntityLinkType bits), the editor of the chosen kind, an optional
// "Animate click" option and a button opening the script and no-follow
// settings. It edits a link in place (setLink), or its own working copy
// when it was given none; every change of the user is stored into the
// edited link before modified() is emitted. A stored kind the chooser does
// not offer is shown as a disabled entry, and storing keeps its type and
// target until the user picks an offered kind.
class LinkWidget : public QWidget
{
    Q_OBJECT
public:
    // The option that shows "Animate click".
    static const int OPTION_ANIMATE_CLICK = 2;

    LinkWidget(QWidget *parent, int allowedTypes, int options);

    // Each setter builds the chooser again, its editors included.
    void setAllowedTypes(int allowedTypes);
    int allowedTypes() const { return mAllowedTypes; }
    void setOptions(int options);
    int options() const { return mOptions; }
    // The lightbox switch of an image component (not owned; null: none),
    // kept on exactly while the link opens the image's own picture.
    void setImageLightboxProperty(ImageLightboxProperty *property);
    ImageLightboxProperty *imageLightboxProperty() const { return mImageLightbox; }

    // The link the chooser edits from now on (not owned; it must outlive the
    // chooser or be replaced), shown without a signal.
    void setLink(EntityLink *link);
    EntityLink *link() const { return mEdited; }
    // Shows a copy of the link; after a choice of kind, the chosen kind's
    // editor first gives the copy its target.
    void loadLink(EntityLink *link, bool fromKindChoice);
    // Writes the chooser's state (kind, target, animate-click) into the link.
    void storeLink(EntityLink *link);
    void focusCurrentEditor();
    // The per-language part of the working copy's target, through the
    // current editor; saving then stores into the edited link. Nothing for
    // a null link.
    void loadMultilingualDatas(EntityLink *link);
    void saveMultilingualDatas(EntityLink *link);

    // The translated text of a kind's entry; the number of an unknown kind.
    static QString kindText(int type);

    QComboBox *kindCombo() const { return mCombo; }
    SecondaryLinkWidget *secondaryWidget() const { return mSecondary; }
    // Null unless the option shows it.
    CheckBox *animateClickBox() const { return mAnimateClick; }
    Button *advancedButton() const { return mAdvanced; }

signals:
    void langDatasModified();
    void sizeUpdated();
    void modified();
    void modifiedHightPriority();
    void modifiedLowPriority();

public slots:
    void onChoiceChanged(int index);
    void editJsAction();
    void onModified();
    void onTypeClicked(int type);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void fillKinds();
    // Selects the entry of the kind, a disabled one when the kind is not offered.
    void selectKind(int type);
    void onAnimateClickToggled();
    void updateAdvancedButtonText();
    BaseLinkWidget *currentEditor() const;

    ImageLightboxProperty *mImageLightbox = nullptr;
    QComboBox *mCombo = nullptr;
    EntityLink *mEdited;
    QPointer<SecondaryLinkWidget> mSecondary;
    QPointer<Button> mAdvanced;
    EntityLink mWorking;
    CheckBox *mAnimateClick = nullptr;
    int mAllowedTypes;
    int mOptions;
    // The entry of a kind that is shown but not offered: the last one.
    bool mHasUnofferedEntry = false;
};
