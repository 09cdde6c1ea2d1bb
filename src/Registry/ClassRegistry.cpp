/*
 * Binds each persistent C++ type to the text id that stands for it in stored data, so that reading
 * an id can create an object of the right class. The pairs go one by one to
 * Serializable::initClassIdOf, the type as template argument and the id as a string; no table is
 * kept here. The readers of old ZQ4 components are added by a separate call near the end, and the
 * last step makes the embedded template resources available. All of it has to run before the first
 * project is read, because an id met earlier would have no class bound to it.
 */
#include "ClassRegistry.h"

#include "ComponentItems/Audio/DataItemAudio.h"
#include "ComponentItems/Button/DataItemButton.h"
#include "ComponentItems/Button/DataItemButtonV2.h"
#include "ComponentItems/ClassicComponents/Text/DataItemSmartText.h"
#include "ComponentItems/ClassicComponents/Text/DataItemText.h"
#include "ComponentItems/ClassicComponents/Text/DataResponsiveText.h"
#include "ComponentItems/Color/DataItemColor.h"
#include "ComponentItems/Ecwid/DataItemEcwid.h"
#include "ComponentItems/Forms/DataItemForm.h"
#include "ComponentItems/Forms/DataItemFormV2_InputLargeText.h"
#include "ComponentItems/Forms/DataItemFormV2_LineEdit.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSelect.h"
#include "ComponentItems/Forms/DataItemFormV2_InputCheckBox.h"
#include "ComponentItems/Forms/DataItemFormV2_InputRadio.h"
#include "ComponentItems/Forms/DataItemFormV2_InputSwitch.h"
#include "ComponentItems/Gallery/DataItemGallery.h"
#include "ComponentItems/HtmlCode/DataItemHtml.h"
#include "ComponentItems/IconFa/DataItemIconFa.h"
#include "ComponentItems/Image/DataItemImage.h"
#include "ComponentItems/Image/DataResponsiveImage.h"
#include "ComponentItems/Menu/DataItemMenu.h"
#include "ComponentItems/Menu/DataResponsiveMenu.h"
#include "ComponentItems/Parallax/DataItemParallax.h"
#include "ComponentItems/Search/DataItemSearchButton.h"
#include "ComponentItems/Search/DataItemSearchEdit.h"
#include "ComponentItems/SlideShow/DataItemSlideShow.h"
#include "ComponentItems/SocialToolbar/SocialToolbarItemData.h"
#include "ComponentItems/Video/DataItemVideo.h"
#include "ComponentItems/WebAnchor/DataWebAnchor.h"
#include "DatasMultiPart/DataMagneticGuide.h"
#include "DatasMultiPart/PageData.h"
#include "DatasMultiPart/PageTemplateData.h"
#include "DragDrop/DragContainerObject.h"
#include "LinkModel/EntityLinkFile.h"
#include "LinkModel/EntityLinkLightBox.h"
#include "LinkModel/EntityLinkLightBoxImage.h"
#include "LinkModel/EntityLinkMail.h"
#include "LinkModel/EntityLinkSendForm.h"
#include "LinkModel/EntityRefAnchor.h"
#include "LinkModel/EntityRefPage.h"
#include "LinkModel/EntitySwitchLang.h"
#include "LinkModel/EntityUrl_www.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlock.h"
#include "MIGRATION_PROJETCS/Mosslat/DataBlockSubBox.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRow.h"
#include "MIGRATION_PROJETCS/Mosslat/DataRowVerticalSpacer.h"
#include "MIGRATION_PROJETCS/ZQ4/Components/Zq4ComponentReaders.h"
#include "Serializable.h"
#include "WebFont_GFont_Datas.h"

// The type and its id are given separately and the compiler does not compare them, so a line
// copied for a new class needs both changed. When a class is renamed, only the template argument
// follows; the string stays, or data stored under it no longer finds its class. Q_INIT_RESOURCE at
// the end keeps the templates reachable when they are linked from a static library, where the
// linker could otherwise drop them. Qt allows that macro only outside a namespace, so this
// function must stay at global scope.
void registerPersistentClasses()
{
    // Project model: pages, templates and their per-screen records.
    Serializable::initClassIdOf<PageData>(QStringLiteral("PageData"));
    // A template has an id of its own beside PageData, so the stored id alone decides which of the
    // two classes is created.
    Serializable::initClassIdOf<PageTemplateData>(QStringLiteral("PageTemplateData"));
    Serializable::initClassIdOf<DataResponsiveComp>(QStringLiteral("DataResponsiveComp"));
    // Belongs with DataItemImage, which is bound in the media group further down; a change to the
    // image classes concerns both places.
    Serializable::initClassIdOf<DataResponsiveImage>(QStringLiteral("DataResponsiveImage"));
    // Belongs with DataItemText in the next group. DataItemSmartText does not share this record:
    // it has a separate one, bound right after it.
    Serializable::initClassIdOf<DataResponsiveText>(QStringLiteral("DataResponsiveText"));

    // Editing scene: clipboard container and magnetic guides.
    Serializable::initClassIdOf<DragContainerObject>(QStringLiteral("DragContainerObject"));
    Serializable::initClassIdOf<DataMagneticGuide>(QStringLiteral("DataMagneticGuide"));

    // Text components.
    Serializable::initClassIdOf<DataItemText>(QStringLiteral("DataItemText"));
    Serializable::initClassIdOf<DataItemSmartText>(QStringLiteral("DataItemSmartText"));
    // Binding a component does not bring in its record type. Each call covers one type, so the
    // record needs this line even though its component is already known.
    Serializable::initClassIdOf<DataResponsiveSmartText>(QStringLiteral("DataResponsiveSmartText"));

    // Image and media components.
    Serializable::initClassIdOf<DataItemImage>(QStringLiteral("DataItemImage"));
    // From here to the end of the group the lines run in pairs, a component and then its
    // per-screen record. A component bound without its record could be created, but the stored
    // record would have no class.
    Serializable::initClassIdOf<DataItemColor>(QStringLiteral("DataItemColor"));
    Serializable::initClassIdOf<DataResponsiveColor>(QStringLiteral("DataResponsiveColor"));
    Serializable::initClassIdOf<DataItemAudio>(QStringLiteral("DataItemAudio"));
    Serializable::initClassIdOf<DataResponsiveAudio>(QStringLiteral("DataResponsiveAudio"));
    Serializable::initClassIdOf<DataItemVideo>(QStringLiteral("DataItemVideo"));
    Serializable::initClassIdOf<DataResponsiveVideo>(QStringLiteral("DataResponsiveVideo"));
    Serializable::initClassIdOf<DataItemGallery>(QStringLiteral("DataItemGallery"));
    Serializable::initClassIdOf<DataResponsiveGallery>(QStringLiteral("DataResponsiveGallery"));
    Serializable::initClassIdOf<DataItemSlideShow>(QStringLiteral("DataItemSlideShow"));
    Serializable::initClassIdOf<DataResponsiveSlideShow>(QStringLiteral("DataResponsiveSlideShow"));

    // Menus, buttons, links and anchors (the id "EntitySwitchLng" creates an EntitySwitchLang).
    Serializable::initClassIdOf<DataWebAnchor>(QStringLiteral("DataWebAnchor"));
    Serializable::initClassIdOf<DataItemMenu>(QStringLiteral("DataItemMenu"));
    Serializable::initClassIdOf<DataResponsiveMenu>(QStringLiteral("DataResponsiveMenu"));
    // Each kind of link target is a class of its own, so the id stored with a link decides what is
    // created on reading: "EntityLinkMail" gives a mail link and "EntityLinkFile" a file link,
    // with no further kind field needed here.
    Serializable::initClassIdOf<EntityRefPage>(QStringLiteral("EntityRefPage"));
    Serializable::initClassIdOf<EntityLinkSendForm>(QStringLiteral("EntityLinkSendForm"));
    Serializable::initClassIdOf<EntityRefAnchor>(QStringLiteral("EntityRefAnchor"));
    Serializable::initClassIdOf<EntityUrl_www>(QStringLiteral("EntityUrl_www"));
    Serializable::initClassIdOf<EntityLinkMail>(QStringLiteral("EntityLinkMail"));
    Serializable::initClassIdOf<EntityLinkLightBox>(QStringLiteral("EntityLinkLightBox"));
    Serializable::initClassIdOf<EntityLinkFile>(QStringLiteral("EntityLinkFile"));
    // The id is shorter than the class name and has to stay so: respelling it to match would leave
    // objects stored as "EntitySwitchLng" without a class.
    Serializable::initClassIdOf<EntitySwitchLang>(QStringLiteral("EntitySwitchLng"));
    // This id begins with the whole of "EntityLinkLightBox", which is bound to another class, so
    // ids must be compared in full and not by their beginning.
    Serializable::initClassIdOf<EntityLinkLightBoxImage>(QStringLiteral("EntityLinkLightBoxImage"));
    Serializable::initClassIdOf<DataItemButton>(QStringLiteral("DataItemButton"));
    Serializable::initClassIdOf<DataResponsiveButton>(QStringLiteral("DataResponsiveButton"));
    // Both button classes stay bound under different ids. An object stored as "DataItemButton" is
    // therefore created as that class and does not become a DataItemButtonV2 merely by being read.
    Serializable::initClassIdOf<DataItemButtonV2>(QStringLiteral("DataItemButtonV2"));
    Serializable::initClassIdOf<DataResponsiveButtonV2>(QStringLiteral("DataResponsiveButtonV2"));

    // Forms.
    Serializable::initClassIdOf<DataItemForm>(QStringLiteral("DataItemForm"));
    // DataItemForm comes with two record types, a responsive and a multilingual one. The V2 form
    // classes below have at most a multilingual one bound.
    Serializable::initClassIdOf<DataResponsiveForm>(QStringLiteral("DataResponsiveForm"));
    Serializable::initClassIdOf<DataMultiLingualForm>(QStringLiteral("DataMultiLingualForm"));
    Serializable::initClassIdOf<DataItemFormV2_LineEdit>(QStringLiteral("DataItemFormV2_LineEdit"));
    // The multilingual type is tied to its input by name only; nothing in these calls links the
    // two, so they must be kept in step by hand.
    Serializable::initClassIdOf<DataMultiLingualFormV2_LineEdit>(
        QStringLiteral("DataMultiLingualFormV2_LineEdit"));
    Serializable::initClassIdOf<DataItemFormV2_InputLargeText>(
        QStringLiteral("DataItemFormV2_InputLargeText"));
    Serializable::initClassIdOf<DataMultiLingualFormV2_InputLargeText>(
        QStringLiteral("DataMultiLingualFormV2_InputLargeText"));
    Serializable::initClassIdOf<DataItemFormV2_InputSelect>(QStringLiteral("DataItemFormV2_InputSelect"));
    Serializable::initClassIdOf<DataMultiLingualFormV2_InputSelect>(
        QStringLiteral("DataMultiLingualFormV2_InputSelect"));
    // The check box, switch and radio inputs have no multilingual type bound, unlike the line
    // edit, large text and select inputs above. Giving one of them such a type also means adding
    // its line here.
    Serializable::initClassIdOf<DataItemFormV2_InputCheckBox>(QStringLiteral("DataItemFormV2_InputCheckBox"));
    Serializable::initClassIdOf<DataItemFormV2_InputSwitch>(QStringLiteral("DataItemFormV2_InputSwitch"));
    Serializable::initClassIdOf<DataItemFormV2_InputRadio>(QStringLiteral("DataItemFormV2_InputRadio"));

    // Code component.
    Serializable::initClassIdOf<DataItemHtml>(QStringLiteral("DataItemHtml"));
    // The code component needs three ids in all: the component, its responsive record and its
    // multilingual record.
    Serializable::initClassIdOf<DataResponsiveHtml>(QStringLiteral("DataResponsiveHtml"));
    Serializable::initClassIdOf<DataMultiLingualHtml>(QStringLiteral("DataMultiLingualHtml"));

    // Further components.
    Serializable::initClassIdOf<DataItemIconFa>(QStringLiteral("DataItemIconFa"));
    Serializable::initClassIdOf<DataResponsiveIconFa>(QStringLiteral("DataResponsiveIconFa"));
    // This class and DataItemEcwid stand alone, with no record type of their own bound beside
    // them.
    Serializable::initClassIdOf<SocialToolbarItemData>(QStringLiteral("SocialToolbarItemData"));
    Serializable::initClassIdOf<DataItemEcwid>(QStringLiteral("DataItemEcwid"));
    Serializable::initClassIdOf<DataItemParallax>(QStringLiteral("DataItemParallax"));
    Serializable::initClassIdOf<DataResponsiveParallax>(QStringLiteral("DataResponsiveParallax"));
    // The search field and the search button are separate components, each with its own pair of
    // ids, so a page can hold one without the other.
    Serializable::initClassIdOf<DataItemSearchEdit>(QStringLiteral("DataItemSearchEdit"));
    Serializable::initClassIdOf<DataResponsiveSearchEdit>(QStringLiteral("DataResponsiveSearchEdit"));
    Serializable::initClassIdOf<DataItemSearchButton>(QStringLiteral("DataItemSearchButton"));
    Serializable::initClassIdOf<DataResponsiveSearchButton>(QStringLiteral("DataResponsiveSearchButton"));

    // Project manager: the grid model into which Mosslat pages are read.
    Serializable::initClassIdOf<DataBox>(QStringLiteral("DataBox"));
    Serializable::initClassIdOf<DataRow>(QStringLiteral("DataRow"));
    Serializable::initClassIdOf<DataRowVerticalSpacer>(QStringLiteral("DataRowVerticalSpacer"));
    Serializable::initClassIdOf<DataResponsiveJump>(QStringLiteral("DataResponsiveJump"));
    Serializable::initClassIdOf<DataBlock>(QStringLiteral("DataBlock"));
    // A sub-box is bound apart from both DataBox and DataBlock, so its id brings back this exact
    // class and not one of the other two.
    Serializable::initClassIdOf<DataBlockSubBox>(QStringLiteral("DataBlockSubBox"));
    Serializable::initClassIdOf<DataBlockGridGeometry>(QStringLiteral("DataBlockGridGeometry"));
    // Project manager: the readers of old ZQ4 components, by kind.
    registerZq4ComponentReaders();

    // Grid layout.

    // Rich-text framework: the kinds of web fonts a project holds.
    Serializable::initClassIdOf<WebFont_GFont_Datas>(QStringLiteral("WebFont_GFont_Datas"));

    // The page templates of the generated sites, compiled into the model.
    Q_INIT_RESOURCE(django_templates);
}
