<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountEditDialog</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password must hold at least %1 characters and at most %2 bytes (an accented letter takes two bytes or more).</source>
        <translation>The password must hold at least %1 characters and at most %2 bytes (an accented letter takes two bytes or more).</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>User access edition</source>
        <translation>Account</translation>
    </message>
</context>
<context>
    <name>AnimationBox</name>
    <message>
        <source>Animation effect title</source>
        <translation>Appearance animation</translation>
    </message>
</context>
<context>
    <name>AnimationWidget</name>
    <message>
        <source>Preview animation</source>
        <translation>Preview animation</translation>
    </message>
</context>
<context>
    <name>AppDisplayOptionsWidget</name>
    <message>
        <source>Open project dialog at startup</source>
        <translation>Open the project dialog at start-up</translation>
    </message>
</context>
<context>
    <name>AppLanguageInitializerDialog</name>
    <message>
        <source>Choose the language of the interface</source>
        <translation>Choose the language of the interface</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Third-party files and their licences</source>
        <translation>Third-party files and their licences</translation>
    </message>
    <message>
        <source>The preferences could not be saved: %1</source>
        <translation>The preferences could not be saved: %1</translation>
    </message>
    <message>
        <source>Working folder</source>
        <translation>Working folder</translation>
    </message>
    <message>
        <source>Choose the folder where your projects are kept</source>
        <translation>Choose the folder where your projects are kept</translation>
    </message>
</context>
<context>
    <name>ApplicationVersionChecker</name>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
</context>
<context>
    <name>AssociationLayerItemWidget</name>
    <message>
        <source>Select a bottom layer</source>
        <translation>Select a bottom layer</translation>
    </message>
    <message>
        <source>Select a top layer</source>
        <translation>Select a top layer</translation>
    </message>
</context>
<context>
    <name>AssociationLayerWidget</name>
    <message>
        <source>Layer association title</source>
        <translation>Layers used by this page</translation>
    </message>
</context>
<context>
    <name>AutoTranslatorDialog</name>
    <message>
        <source>title Auto Translator Dialog</source>
        <translation>Automatic translation</translation>
    </message>
    <message>
        <source>Auto translation is not enabled !</source>
        <translation>Automatic translation is not enabled for this project: switch it on in the languages of the project settings.</translation>
    </message>
    <message>
        <source>No any languages with auto tr !</source>
        <translation>No language of the project is to be translated automatically: choose the target languages in the languages of the project settings.</translation>
    </message>
    <message>
        <source>No ref language defined !</source>
        <translation>No reference language is chosen: choose the language the translations are made from in the languages of the project settings.</translation>
    </message>
    <message>
        <source>description auto tr</source>
        <translation>Translates the texts of the project automatically from the reference language into the target languages. Only the texts whose reference changed since their last automatic translation are sent to the translation service.</translation>
    </message>
    <message>
        <source>Api settings</source>
        <translation>Service settings…</translation>
    </message>
    <message>
        <source>Ref language</source>
        <translation>Reference language</translation>
    </message>
    <message>
        <source>Languages to translate</source>
        <translation>Languages to translate</translation>
    </message>
    <message>
        <source>Translation service</source>
        <translation>Translation service</translation>
    </message>
    <message>
        <source>Reset translations</source>
        <translation>Reset translations…</translation>
    </message>
    <message>
        <source>Count messages in project</source>
        <translation>Texts in the project</translation>
    </message>
    <message>
        <source>Count texts to translate</source>
        <translation>Texts to translate</translation>
    </message>
    <message>
        <source>Count characters to translate</source>
        <translation>Characters to translate</translation>
    </message>
    <message>
        <source>Cost estimation</source>
        <translation>Estimated cost</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Simulate translation</source>
        <translation>Simulate the translation</translation>
    </message>
    <message>
        <source>SImulation generate fake characters and no cost</source>
        <translation>A simulation sends nothing to the service and costs nothing: each text gets the reference text marked with the target language.</translation>
    </message>
    <message>
        <source>Launch translation</source>
        <translation>Launch translation</translation>
    </message>
    <message>
        <source>Api key is not valid !</source>
        <translation>The service key is missing or was refused by the translation service: check it in the service settings.</translation>
    </message>
    <message>
        <source>The translation service cannot be reached: check the connection to the Internet, then try again.</source>
        <translation>The translation service cannot be reached: check the connection to the Internet, then try again.</translation>
    </message>
    <message>
        <source>Are you sure you want to launch translation ?</source>
        <translation>Send the texts to translate to the translation service now? The service may charge for them.</translation>
    </message>
    <message>
        <source>This is simulation</source>
        <translation>Simulation (nothing is sent)</translation>
    </message>
    <message>
        <source>Work in progress</source>
        <translation>Translating…</translation>
    </message>
    <message numerus="yes">
        <source>%n texts to translate hold a translation written by hand, which the counts and the cost leave out. Replace them with the automatic translation?</source>
        <translation>
            <numerusform>%n text to translate holds a translation written by hand or corrected by hand, which the counts and the cost shown leave out. Replace it with the automatic translation? No keeps it as it is.</numerusform>
            <numerusform>%n texts to translate hold a translation written by hand or corrected by hand, which the counts and the cost shown leave out. Replace them with the automatic translation? No keeps them as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n texts written by hand were kept</source>
        <translation>
            <numerusform>%n translation written by hand was kept.</numerusform>
            <numerusform>%n translations written by hand were kept.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackgroundPageSheet</name>
    <message>
        <source>Background image</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Page color background</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Repeat horizontally</source>
        <translation>Repeat across</translation>
    </message>
    <message>
        <source>Repeat vertically</source>
        <translation>Repeat down</translation>
    </message>
</context>
<context>
    <name>BackgroundTemplateSheet</name>
    <message>
        <source>Template color background</source>
        <translation>Editing colour</translation>
    </message>
    <message>
        <source>Template color background description</source>
        <translation>The colour of this layer in the editor; it is not published.</translation>
    </message>
</context>
<context>
    <name>BannerBox</name>
    <message>
        <source>Banner mode</source>
        <translation>Banner mode</translation>
    </message>
</context>
<context>
    <name>BannerWidget</name>
    <message>
        <source>BANNER_SIMPLE</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>BANNER_WIDE</source>
        <translation>Window width</translation>
    </message>
</context>
<context>
    <name>BasePage</name>
    <message>
        <source>Layers category title</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Pages category title</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>BasePageData</name>
    <message>
        <source>My first template</source>
        <translation>My first template</translation>
    </message>
</context>
<context>
    <name>BasePageTreeWidget</name>
    <message>
        <source>Choose template color</source>
        <translation>Choose the template's colour</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>New page</source>
        <translation>New page</translation>
    </message>
    <message>
        <source>New template bottom</source>
        <translation>New bottom template</translation>
    </message>
    <message>
        <source>New template top</source>
        <translation>New top template</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Tooltip advanced actions on pages</source>
        <translation>More actions on pages</translation>
    </message>
</context>
<context>
    <name>BlurGroupBox</name>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
</context>
<context>
    <name>BorderGroupBox</name>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
</context>
<context>
    <name>ButtonCoreDatas</name>
    <message>
        <source>Glossy rendering</source>
        <translation>Glossy</translation>
    </message>
    <message>
        <source>Gradient rendering</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Uniform rendering</source>
        <translation>Plain colour</translation>
    </message>
</context>
<context>
    <name>ChangeDispositionComponentHandler</name>
    <message>
        <source>Align horizontally centered</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>Align to Bottom</source>
        <translation>Align bottom edges</translation>
    </message>
    <message>
        <source>Align to Left</source>
        <translation>Align left edges</translation>
    </message>
    <message>
        <source>Align to Right</source>
        <translation>Align right edges</translation>
    </message>
    <message>
        <source>Align to top</source>
        <translation>Align top edges</translation>
    </message>
    <message>
        <source>Align vertically centered</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>Disposition components</source>
        <translation>Align components</translation>
    </message>
</context>
<context>
    <name>CheckBoxSwitchLangDependant</name>
    <message>
        <source>Lang dependant</source>
        <translation>Depends on the language</translation>
    </message>
</context>
<context>
    <name>CheckingTrvoProjectManager</name>
    <message>
        <source>Can't found %1 !</source>
        <translation>Cannot find %1.</translation>
    </message>
    <message>
        <source>Folder no exists !</source>
        <translation>The folder does not exist.</translation>
    </message>
</context>
<context>
    <name>ChooseProjectModeDialog</name>
    <message>
        <source>Choose project page layout</source>
        <translation>How pages are laid out</translation>
    </message>
    <message>
        <source>Description Classic mode mode</source>
        <translation>Components are placed freely on the pages, with magnetic lines to align them.</translation>
    </message>
    <message>
        <source>Description Grid mode</source>
        <translation>Components are placed on a grid, without magnetic lines.</translation>
    </message>
    <message>
        <source>Description Pixel mode</source>
        <translation>Components are placed freely, to the pixel, with magnetic lines to align them.</translation>
    </message>
    <message>
        <source>Description trevandi modes</source>
        <translation>Choose how the components of the new project's pages are laid out.</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <translation>Grid mode</translation>
    </message>
    <message>
        <source>Pixel mode</source>
        <translation>Pixel mode</translation>
    </message>
    <message>
        <source>TRVO classic mode</source>
        <translation>Classic mode</translation>
    </message>
</context>
<context>
    <name>ClickInfoHandler</name>
    <message>
        <source>Clicked element is on %1</source>
        <translation>Clicked element is on %1</translation>
    </message>
</context>
<context>
    <name>ColorCtrlFrame</name>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
</context>
<context>
    <name>ColorPickerButton</name>
    <message>
        <source>Choose a colour</source>
        <translation>Choose a colour</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>CommonFormStyleDatas</name>
    <message>
        <source>Common for formulary</source>
        <translation>Shared by every field of the form</translation>
    </message>
    <message>
        <source>Warning,need a formulary</source>
        <translation>Add a form to the page to style its fields</translation>
    </message>
</context>
<context>
    <name>ComponentStyleHelper</name>
    <message>
        <source>Apply properties in selected component</source>
        <translation>Paste properties onto the selected component</translation>
    </message>
    <message>
        <source>Copy properties of selected component</source>
        <translation>Copy the selected component's properties</translation>
    </message>
</context>
<context>
    <name>ConfidentialityProjectSheet</name>
    <message>
        <source>Button color</source>
        <translation>Button colour</translation>
    </message>
    <message>
        <source>Button text color</source>
        <translation>Button text colour</translation>
    </message>
    <message>
        <source>Display RGPD banner</source>
        <translation>Show the cookie banner</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Learn more link</source>
        <translation>"Learn more" link</translation>
    </message>
    <message>
        <source>Localized messages</source>
        <translation>Texts in the language being edited</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>RGPD banner</source>
        <translation>Cookie banner</translation>
    </message>
    <message>
        <source>RGPD banner description</source>
        <translation>Show visitors a banner about the cookies your site uses, with a button to close it and a link to learn more.</translation>
    </message>
    <message>
        <source>Title Cookie warning</source>
        <translation>Cookie message</translation>
    </message>
    <message>
        <source>Title button label</source>
        <translation>Button label</translation>
    </message>
    <message>
        <source>Title learn more</source>
        <translation>"Learn more" text</translation>
    </message>
    <message>
        <source>banner color</source>
        <translation>Banner colour</translation>
    </message>
    <message>
        <source>banner text color</source>
        <translation>Banner text colour</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>TopPushDown</source>
        <translation>Top, pushing the page down</translation>
    </message>
    <message>
        <source>FloatingLeft</source>
        <translation>Floating, bottom left</translation>
    </message>
    <message>
        <source>FloatingRight</source>
        <translation>Floating, bottom right</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>EdgeLess</source>
        <translation>Edgeless</translation>
    </message>
</context>
<context>
    <name>ConfirmSavePublicationSettingsDialog</name>
    <message>
        <source>Are you sure you want archive your project ?</source>
        <translation>Archive the project?</translation>
    </message>
    <message>
        <source>Integrate publication settings in the archive</source>
        <translation>Include the publication settings (without passwords) in the archive</translation>
    </message>
    <message>
        <source>Website Exportation</source>
        <translation>Export the website</translation>
    </message>
</context>
<context>
    <name>ConnexionEditDialog</name>
    <message>
        <source>Allow a login without encryption when this server refuses TLS</source>
        <translation>Allow a login without encryption when this server refuses TLS</translation>
    </message>
    <message>
        <source>Empty: the system's certificate authorities</source>
        <translation>Empty: the system's certificate authorities</translation>
    </message>
    <message>
        <source>Ftp host</source>
        <translation>FTP host</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Remote folder</source>
        <translation>Remote folder</translation>
    </message>
    <message>
        <source>Server connection</source>
        <translation>Server connection</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Testing the connection to %1</source>
        <translation>Testing the connection to %1</translation>
    </message>
    <message>
        <source>The test failed.</source>
        <translation>The test failed.</translation>
    </message>
    <message>
        <source>The test passed.</source>
        <translation>The test passed.</translation>
    </message>
    <message>
        <source>Trusted certificate</source>
        <translation>Trusted certificate</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Website Internet adress</source>
        <translation>Website's Internet address</translation>
    </message>
</context>
<context>
    <name>ConnexionPasswordKeeper</name>
    <message>
        <source>No key store of the system answers, so the password is kept only until the program quits. After that it will be asked again when you publish.</source>
        <translation>No key store of the system answers, so the password is kept only until the program quits. After that it will be asked again when you publish.</translation>
    </message>
    <message>
        <source>The password could not be stored: %1</source>
        <translation>The password could not be stored: %1</translation>
    </message>
</context>
<context>
    <name>ConnexionWalletDialog</name>
    <message>
        <source>Connection wallet</source>
        <translation>Connection wallet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove the connection %1 from the wallet?</source>
        <translation>Remove the connection %1 from the wallet?</translation>
    </message>
    <message>
        <source>The connection wallet could not be saved: %1</source>
        <translation>The connection wallet could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>ConnexionWalletHelper</name>
    <message>
        <source>Connection wallet</source>
        <translation>Connection wallet</translation>
    </message>
</context>
<context>
    <name>ContructionModePageSheet</name>
    <message>
        <source>Page not published !</source>
        <translation>Not published</translation>
    </message>
    <message>
        <source>Page under construction</source>
        <translation>Page under construction</translation>
    </message>
    <message>
        <source>Page under construction description</source>
        <translation>A page under construction is not published: visitors get a notice instead.</translation>
    </message>
</context>
<context>
    <name>CornerGroupBox</name>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
</context>
<context>
    <name>CustomHtmlPageSheet</name>
    <message>
        <source>Presence of custom code</source>
        <translation>Has custom code</translation>
    </message>
</context>
<context>
    <name>CustomScreensSettingsDialog</name>
    <message>
        <source>Custom screens</source>
        <translation>Custom screens</translation>
    </message>
    <message>
        <source>Custom screens description</source>
        <translation>Check the widths on which you want to lay out your pages.</translation>
    </message>
    <message>
        <source>You have to select working screen !</source>
        <translation>Select at least one work screen.</translation>
    </message>
</context>
<context>
    <name>DataItemAudio</name>
    <message>
        <source>Audio zone</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>DataItemButton</name>
    <message>
        <source>Button zone</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>My default button</source>
        <translation>My default button</translation>
    </message>
</context>
<context>
    <name>DataItemButtonV2</name>
    <message>
        <source>Button zone</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>My default button</source>
        <translation>My default button</translation>
    </message>
</context>
<context>
    <name>DataItemColor</name>
    <message>
        <source>Color zone</source>
        <translation>Colour zone</translation>
    </message>
</context>
<context>
    <name>DataItemEcwid</name>
    <message>
        <source>Ecwid zone</source>
        <translation>Online shop</translation>
    </message>
</context>
<context>
    <name>DataItemForm</name>
    <message>
        <source>Form button zone</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Send form</source>
        <translation>Send form</translation>
    </message>
    <message>
        <source>You should add a formulary button before add form input !</source>
        <translation>Add a form to the page before adding a form field.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>PREVIEW MODE! Publish the site to send forms.</translation>
    </message>
</context>
<context>
    <name>DataItemGallery</name>
    <message>
        <source>Gallery zone</source>
        <translation>Gallery</translation>
    </message>
</context>
<context>
    <name>DataItemHtml</name>
    <message>
        <source>Html zone</source>
        <translation>HTML code zone</translation>
    </message>
</context>
<context>
    <name>DataItemIconFa</name>
    <message>
        <source>Icon Font Awesome</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>DataItemImage</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>DataItemMenu</name>
    <message>
        <source>Menu horizontal</source>
        <translation>Horizontal bar</translation>
    </message>
    <message>
        <source>Menu collapsed</source>
        <translation>Collapsed behind a button</translation>
    </message>
    <message>
        <source>Menu zone</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>My menu %1</source>
        <translation>My menu %1</translation>
    </message>
</context>
<context>
    <name>DataItemParallax</name>
    <message>
        <source>Parallax zone</source>
        <translation>Parallax zone</translation>
    </message>
</context>
<context>
    <name>DataItemSearchButton</name>
    <message>
        <source>SearchButton zone</source>
        <translation>Search button</translation>
    </message>
</context>
<context>
    <name>DataItemSearchEdit</name>
    <message>
        <source>SearchEdit zone</source>
        <translation>Search field</translation>
    </message>
</context>
<context>
    <name>DataItemSlideShow</name>
    <message>
        <source>SlideShow zone</source>
        <translation>Slideshow</translation>
    </message>
</context>
<context>
    <name>DataItemSmartText</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>DataItemText</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>DataItemVideo</name>
    <message>
        <source>Video zone</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>DataMagneticGuide</name>
    <message>
        <source>Horizontal magnetic guide</source>
        <translation>Horizontal magnetic guide</translation>
    </message>
    <message>
        <source>Vertical magnetic guide</source>
        <translation>Vertical magnetic guide</translation>
    </message>
</context>
<context>
    <name>DataVideoProperties</name>
    <message>
        <source>Online video</source>
        <translation>Online video</translation>
    </message>
    <message>
        <source>Set of video files</source>
        <translation>Set of video files</translation>
    </message>
</context>
<context>
    <name>DataWebAnchor</name>
    <message>
        <source>Anchor</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>Unnamed anchor</source>
        <translation>Unnamed anchor</translation>
    </message>
    <message>
        <source>Top of the page</source>
        <translation>Top of the page</translation>
    </message>
</context>
<context>
    <name>DebugFeatureProjectSheet</name>
    <message>
        <source>Activate debug mode</source>
        <translation>Activate debug mode</translation>
    </message>
    <message>
        <source>Debug enabled !</source>
        <translation>Debug mode on!</translation>
    </message>
    <message>
        <source>Debug features</source>
        <translation>Debug features</translation>
    </message>
    <message>
        <source>Debug mode permit you to disable custom code in all entire website</source>
        <translation>Debug mode leaves every custom code out of the whole generated site, so that a faulty script can be found.</translation>
    </message>
</context>
<context>
    <name>DetectOldProjectWidget</name>
    <message>
        <source>List of existing Zq4 Projects</source>
        <translation>ZQ4 projects found</translation>
    </message>
    <message>
        <source>Import selected Zq4 folder</source>
        <translation>Import the selected ZQ4 project</translation>
    </message>
    <message>
        <source>You have to select a project folder in the list!</source>
        <translation>Select a project folder in the list first.</translation>
    </message>
</context>
<context>
    <name>DevOptionsBox</name>
    <message>
        <source>Dev options</source>
        <translation>Developer options</translation>
    </message>
</context>
<context>
    <name>DevOptionsWidget</name>
    <message>
        <source>Dev option description</source>
        <translation>For developers: CSS classes added to this element in the published page, separated by spaces.</translation>
    </message>
</context>
<context>
    <name>DragDropEditorSceneHandler</name>
    <message>
        <source>Downloading %1</source>
        <translation>Downloading %1</translation>
    </message>
</context>
<context>
    <name>DraggableItemViewViewport</name>
    <message>
        <source>Add element</source>
        <translation>Add element</translation>
    </message>
</context>
<context>
    <name>EditGenericSocialDialog</name>
    <message>
        <source>Bg color</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Custom icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Item link url</source>
        <translation>Link address</translation>
    </message>
    <message>
        <source>Text &amp; icon color</source>
        <translation>Text and icon colour</translation>
    </message>
    <message>
        <source>This link is refused: an address of the scheme "%1:" would run code in the visitor's browser. Type a web or mail address.</source>
        <translation>This link is refused: an address of the scheme "%1:" would run code in the visitor's browser. Type a web or mail address.</translation>
    </message>
    <message>
        <source>This link is refused: an address of the scheme &quot;%1:&quot; could run a script or show content that is not the site&apos;s. Type a web or mail address.</source>
        <translation>This link is refused: an address of the scheme &quot;%1:&quot; could run a script or show content that is not the site&apos;s. Type a web or mail address.</translation>
    </message>
</context>
<context>
    <name>EditProjectNameDialog</name>
    <message>
        <source>Project name edition</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Type new name project</source>
        <translation>Type the project's new name</translation>
    </message>
</context>
<context>
    <name>EditStyleNameDialog</name>
    <message>
        <source>Link style</source>
        <translation>Link style</translation>
    </message>
    <message>
        <source>Style edition</source>
        <translation>Style</translation>
    </message>
</context>
<context>
    <name>EditorUndoCommand</name>
    <message>
        <source>ADD</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>ATTACH_DETACH</source>
        <translation>Attach or detach</translation>
    </message>
    <message>
        <source>CHANGE DEV OPTIONS</source>
        <translation>Developer options</translation>
    </message>
    <message>
        <source>CHANGE ZINDEX</source>
        <translation>Stacking order</translation>
    </message>
    <message>
        <source>FLUIDIFY</source>
        <translation>Banner mode</translation>
    </message>
    <message>
        <source>Height Page Modify</source>
        <translation>Page height</translation>
    </message>
    <message>
        <source>LOCK</source>
        <translation>Lock or unlock</translation>
    </message>
    <message>
        <source>LOCK TO PAGE BOTTOM</source>
        <translation>Follow page footer</translation>
    </message>
    <message>
        <source>MODIFY_PROPERTIES</source>
        <translation>Change properties</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>RESIZE</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>ROTATE</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Text style change</source>
        <translation>Text style change</translation>
    </message>
    <message>
        <source>VISIBILITY</source>
        <translation>Show or hide on this screen width</translation>
    </message>
    <message>
        <source>VISIBILITY BY LANG</source>
        <translation>Show or hide in this language</translation>
    </message>
    <message>
        <source>deleteSelectedElements</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>FTPCurl</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 failed: %2.</source>
        <translation>%1 failed: %2.</translation>
    </message>
    <message>
        <source>No FTP server is set.</source>
        <translation>No FTP server is set.</translation>
    </message>
    <message>
        <source>No user name is set for the FTP server %1: no connection was made.</source>
        <translation>No user name is set for the FTP server %1: no connection was made.</translation>
    </message>
    <message>
        <source>No connection to an FTP server.</source>
        <translation>No connection to an FTP server.</translation>
    </message>
    <message>
        <source>The FTP client could not start.</source>
        <translation>The FTP client could not start.</translation>
    </message>
    <message>
        <source>The FTP port %1 is not valid.</source>
        <translation>The FTP port %1 is not valid.</translation>
    </message>
    <message>
        <source>The FTP server answered with the code %1.</source>
        <translation>The FTP server answered with the code %1.</translation>
    </message>
    <message>
        <source>The FTP server answered: %1</source>
        <translation>The FTP server answered: %1</translation>
    </message>
    <message>
        <source>The connection to %1</source>
        <translation>The connection to %1</translation>
    </message>
    <message>
        <source>The listing of %1</source>
        <translation>The listing of %1</translation>
    </message>
    <message>
        <source>The remote folder is not valid: %1</source>
        <translation>The remote folder is not valid: %1</translation>
    </message>
    <message>
        <source>The remote path %1 holds a backslash.</source>
        <translation>The remote path %1 holds a backslash.</translation>
    </message>
    <message>
        <source>The remote path %1 holds a control character.</source>
        <translation>The remote path %1 holds a control character.</translation>
    </message>
    <message>
        <source>The remote path %1 leaves its folder.</source>
        <translation>The remote path %1 leaves its folder.</translation>
    </message>
    <message>
        <source>The remote path %1 starts with "/".</source>
        <translation>The remote path %1 starts with "/".</translation>
    </message>
    <message>
        <source>The remote path is empty.</source>
        <translation>The remote path is empty.</translation>
    </message>
    <message>
        <source>The removal of %1</source>
        <translation>The removal of %1</translation>
    </message>
    <message>
        <source>The renaming of %1</source>
        <translation>The renaming of %1</translation>
    </message>
    <message>
        <source>The server %1 does not accept encrypted connections (TLS): the password was not sent.</source>
        <translation>The server %1 does not accept encrypted connections (TLS): the password was not sent.</translation>
    </message>
    <message>
        <source>The server did not tell its folder: %1 cannot be named in a command.</source>
        <translation>The server did not tell its folder: %1 cannot be named in a command.</translation>
    </message>
    <message>
        <source>The server's folder holds a control character: %1 cannot be named in a command.</source>
        <translation>The server's folder holds a control character: %1 cannot be named in a command.</translation>
    </message>
    <message>
        <source>The upload of %1</source>
        <translation>The upload of %1</translation>
    </message>
    <message>
        <source>The upload of %1 could not be checked: %2.</source>
        <translation>The upload of %1 could not be checked: %2.</translation>
    </message>
    <message>
        <source>The upload of %1 is incomplete: the server holds %2 bytes of %3.</source>
        <translation>The upload of %1 is incomplete: the server holds %2 bytes of %3.</translation>
    </message>
    <message>
        <source>no server is known by the name %1; check the host name</source>
        <translation>no server is known by the name %1; check the host name</translation>
    </message>
    <message>
        <source>the connection to the server was lost</source>
        <translation>the connection to the server was lost</translation>
    </message>
    <message>
        <source>the server cannot be reached on port %1; check the host, the port and the network connection</source>
        <translation>the server cannot be reached on port %1; check the host, the port and the network connection</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>the server did not answer in time</translation>
    </message>
    <message>
        <source>the server has no room left: its disk or the account's space is full</source>
        <translation>the server has no room left: its disk or the account's space is full</translation>
    </message>
    <message>
        <source>the server refused the command</source>
        <translation>the server refused the command</translation>
    </message>
    <message>
        <source>the server refused the remote folder; check the remote folder and the user's rights on the server</source>
        <translation>the server refused the remote folder; check the remote folder and the user's rights on the server</translation>
    </message>
    <message>
        <source>the server refused the user name or the password</source>
        <translation>the server refused the user name or the password</translation>
    </message>
    <message>
        <source>the server's certificate was refused: no trusted authority signed it, or it names another server</source>
        <translation>the server's certificate was refused: no trusted authority signed it, or it names another server</translation>
    </message>
    <message>
        <source>the trusted certificate file %1 cannot be read</source>
        <translation>the trusted certificate file %1 cannot be read</translation>
    </message>
</context>
<context>
    <name>FileDownloadWidget</name>
    <message>
        <source>Force download</source>
        <translation>Force download</translation>
    </message>
</context>
<context>
    <name>FileGetter</name>
    <message>
        <source>Image files (%1)</source>
        <translation>Image files (%1)</translation>
    </message>
</context>
<context>
    <name>FileSelectorWidget</name>
    <message>
        <source>Add new file</source>
        <translation>Add new file</translation>
    </message>
    <message>
        <source>No selected file</source>
        <translation>No file selected</translation>
    </message>
    <message>
        <source>Select existing file</source>
        <translation>Choose an existing file</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>the file is not open</translation>
    </message>
</context>
<context>
    <name>FillProperty</name>
    <message>
        <source>GRADIENT</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>UNI_COLOR</source>
        <translation>Plain colour</translation>
    </message>
</context>
<context>
    <name>FillingWidget</name>
    <message>
        <source>Filling</source>
        <translation>Fill</translation>
    </message>
</context>
<context>
    <name>FilterGraphicGroupBox</name>
    <message>
        <source>Graphic filters</source>
        <translation>Graphic filters</translation>
    </message>
</context>
<context>
    <name>FilterGraphicWidget</name>
    <message>
        <source>Add filter</source>
        <translation>Add filter</translation>
    </message>
</context>
<context>
    <name>FloatingModeBox</name>
    <message>
        <source>Float mode</source>
        <translation>Floating mode</translation>
    </message>
</context>
<context>
    <name>FloatingModeWidget</name>
    <message>
        <source>Floating mode description</source>
        <translation>The element stays at the same place in the browser window while the page scrolls. Choose the corner it keeps.</translation>
    </message>
</context>
<context>
    <name>FollowFooterPageBox</name>
    <message>
        <source>Follow page footer</source>
        <translation>Follow page footer</translation>
    </message>
</context>
<context>
    <name>FollowFooterPageWidget</name>
    <message>
        <source>FollowFooterPage description</source>
        <translation>The element keeps its distance to the bottom of the page: when the page grows, it moves down with the footer.</translation>
    </message>
</context>
<context>
    <name>FontAwesomeSelectDialog</name>
    <message>
        <source>Choose an icon</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Font awesome description</source>
        <translation>Pick an icon of the free icon set of &lt;link&gt;&lt;/link&gt;: choose a category or type a few letters of its name, then choose its style.</translation>
    </message>
    <message>
        <source>Search an icon</source>
        <translation>Search an icon</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>All categories</translation>
    </message>
    <message>
        <source>Warning only free icon description</source>
        <translation>Only the free icons of the set are offered: the published site draws them with the icon fonts it carries, without any outside service.</translation>
    </message>
</context>
<context>
    <name>FormsSettingsSheet</name>
    <message>
        <source>Default form values</source>
        <translation>Default form values</translation>
    </message>
    <message>
        <source>Default form values description</source>
        <translation>The sender, recipient and subject of the e-mails of every form that leaves them empty.</translation>
    </message>
    <message>
        <source>PhpMailer settings</source>
        <translation>PHP mail settings</translation>
    </message>
    <message>
        <source>PhpMailer settings description</source>
        <translation>How the site's mail script sends the forms' e-mails when no SMTP server is used.</translation>
    </message>
    <message>
        <source>Smtp settings</source>
        <translation>SMTP settings</translation>
    </message>
    <message>
        <source>Edit smtp</source>
        <translation>Edit the SMTP settings</translation>
    </message>
    <message>
        <source>UseSendmailOptions</source>
        <translation>Give the sender address to sendmail (its -f option)</translation>
    </message>
</context>
<context>
    <name>GalleryManagerDialog</name>
    <message>
        <source>Slideshow image edition</source>
        <translation>Pictures of the gallery</translation>
    </message>
</context>
<context>
    <name>GeneralMetaPageSheet</name>
    <message>
        <source>Home page name cant be modified</source>
        <translation>The home page's file is always "index".</translation>
    </message>
    <message>
        <source>Ignore this page for indexation</source>
        <translation>Ask search engines not to index this page</translation>
    </message>
    <message>
        <source>Meta tags</source>
        <translation>Meta tags</translation>
    </message>
    <message>
        <source>No follow page links</source>
        <translation>Ask search engines not to follow the links of this page</translation>
    </message>
    <message>
        <source>Page height</source>
        <translation>Page height</translation>
    </message>
    <message>
        <source>Page meta description</source>
        <translation>Meta description</translation>
    </message>
    <message>
        <source>Page meta title</source>
        <translation>Meta title</translation>
    </message>
    <message>
        <source>Page name</source>
        <translation>Page file name</translation>
    </message>
    <message>
        <source>Page name description</source>
        <translation>The name of the page's file on the site: letters, digits, - and _, 2 to 64 characters. Left empty, the program names the file.</translation>
    </message>
    <message>
        <source>Search engine indexation strategy</source>
        <translation>Search engines</translation>
    </message>
    <message>
        <source>This page name already exists !</source>
        <translation>Another page already has this file name.</translation>
    </message>
    <message>
        <source>Warning keywords</source>
        <translation>Search engines show the title and the description in their results: keep them short and particular to this page.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsProjectSheet</name>
    <message>
        <source>This icon will displayed on your navigator</source>
        <translation>This icon is shown by the browser in the tab and the bookmarks of your site.</translation>
    </message>
    <message>
        <source>Website favicon</source>
        <translation>Website favicon</translation>
    </message>
</context>
<context>
    <name>GeneratedPath</name>
    <message>
        <source>The generated path "%1" is refused: it must stay inside the site's folder.</source>
        <translation>The generated path "%1" is refused: it must stay inside the site's folder.</translation>
    </message>
</context>
<context>
    <name>GenerationOutputs</name>
    <message>
        <source>kept as it was, since another file written with it could not be written</source>
        <translation>kept as it was, since another file written with it could not be written</translation>
    </message>
</context>
<context>
    <name>GenerationPageLangContext</name>
    <message>
        <source>Unknown language "%1".</source>
        <translation>Unknown language "%1".</translation>
    </message>
</context>
<context>
    <name>GlobalMessageWarningDialog</name>
    <message>
        <source>Always open this dialog</source>
        <translation>Always show this message</translation>
    </message>
    <message>
        <source>Need backup</source>
        <translation>Keep a backup</translation>
    </message>
    <message>
        <source>Trevandi will improve description</source>
        <translation>When you open a project made with an earlier version, Trevandi updates it so that it works with this version, and the earlier version may no longer open it. Keep a copy of your project folders before you open them.</translation>
    </message>
    <message>
        <source>Trevandi will improve title</source>
        <translation>Trevandi updates older projects</translation>
    </message>
</context>
<context>
    <name>GroupAccountEditDialog</name>
    <message>
        <source>Group access edition</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Group members</source>
        <translation>Group members</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
</context>
<context>
    <name>HtaccessProjectSheet</name>
    <message>
        <source>Activate clean Url for ECWID</source>
        <translation>Clean addresses for the Ecwid shop</translation>
    </message>
    <message>
        <source>Enable sitemap</source>
        <translation>Enable sitemap</translation>
    </message>
    <message>
        <source>HTaccess enabled !</source>
        <translation>Write a .htaccess file</translation>
    </message>
    <message>
        <source>Htaccess file</source>
        <translation>.htaccess file</translation>
    </message>
    <message>
        <source>Sitemap description</source>
        <translation>The sitemap lists the pages of your site for search engines. It is published as sitemap.xml at the root of the site.</translation>
    </message>
    <message>
        <source>Sitemap file</source>
        <translation>Sitemap file</translation>
    </message>
    <message>
        <source>The code below will be automatically generated in htaccess</source>
        <translation>The code below is written into the .htaccess file automatically.</translation>
    </message>
</context>
<context>
    <name>HtmlCodeBox</name>
    <message>
        <source>Add your custom HTML codes</source>
        <translation>Add your own HTML code</translation>
    </message>
    <message>
        <source>Custom HTML code</source>
        <translation>Custom HTML code</translation>
    </message>
    <message>
        <source>Type HTML code here</source>
        <translation>Type the code here</translation>
    </message>
</context>
<context>
    <name>HtmlCodeWidget</name>
    <message>
        <source>Activate htaccess</source>
        <translation>Write a .htaccess file</translation>
    </message>
    <message>
        <source>Custom Component HTML code</source>
        <translation>Code of the zone</translation>
    </message>
    <message>
        <source>Custom Component HTML code according lang</source>
        <translation>Code of the zone, per language</translation>
    </message>
    <message>
        <source>Custom PHP code page beginning</source>
        <translation>PHP code at the beginning of this page</translation>
    </message>
    <message>
        <source>Custom PHP code page beginning For All pages</source>
        <translation>PHP code at the beginning of every page</translation>
    </message>
    <message>
        <source>Custom Video HTML code</source>
        <translation>Video code</translation>
    </message>
    <message>
        <source>Custom code in HEAD zone</source>
        <translation>Code in the HEAD of this page</translation>
    </message>
    <message>
        <source>Custom code in HEAD zone For All pages</source>
        <translation>Code in the HEAD of every page</translation>
    </message>
    <message>
        <source>Custom code in body end For All pages</source>
        <translation>Code at the end of the body of every page</translation>
    </message>
    <message>
        <source>Custom code in body end zone</source>
        <translation>Code at the end of the body of this page</translation>
    </message>
    <message>
        <source>Description Custom Component HTML code</source>
        <translation>HTML, JavaScript or PHP written as it stands into the zone's block of the published page. The editor does not run it.</translation>
    </message>
    <message>
        <source>Description Custom Component HTML code according lang</source>
        <translation>HTML, JavaScript or PHP written as it stands into the zone's block, one code per language. The editor does not run it.</translation>
    </message>
    <message>
        <source>Description Custom PHP code page beginning</source>
        <translation>PHP code run at the very beginning of this page, before anything is sent to the visitor.</translation>
    </message>
    <message>
        <source>Description Custom PHP code page beginning For All pages</source>
        <translation>PHP code run at the very beginning of every page, before anything is sent to the visitor.</translation>
    </message>
    <message>
        <source>Description Custom code in HEAD zone</source>
        <translation>Code written at the end of the HEAD element of this page (meta tags, styles, scripts).</translation>
    </message>
    <message>
        <source>Description Custom code in HEAD zone For All pages</source>
        <translation>Code written into the HEAD element of every page (meta tags, styles, scripts), before the code of each page.</translation>
    </message>
    <message>
        <source>Description Custom code in body end zone</source>
        <translation>Code written at the end of the BODY element of this page (scripts).</translation>
    </message>
    <message>
        <source>Description Custom code in body end zone For All pages</source>
        <translation>Code written at the end of the BODY element of every page (scripts), after the code of each page.</translation>
    </message>
    <message>
        <source>Description Video Component HTML code</source>
        <translation>Paste the address of a YouTube, Vimeo or Dailymotion video, or the embed code the video's site gives.</translation>
    </message>
    <message>
        <source>Description htaccess content</source>
        <translation>Directives written into the file .htaccess at the root of the published site.</translation>
    </message>
    <message>
        <source>Edit PHP code</source>
        <translation>Edit the PHP code</translation>
    </message>
    <message>
        <source>Edit htaccess content</source>
        <translation>Edit the .htaccess content</translation>
    </message>
    <message>
        <source>Edit html content</source>
        <translation>Edit the code</translation>
    </message>
    <message>
        <source>Edit video code</source>
        <translation>Edit the video code</translation>
    </message>
    <message>
        <source>Syntax</source>
        <translation>Syntax</translation>
    </message>
</context>
<context>
    <name>ImageButtonControl</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Save image</translation>
    </message>
</context>
<context>
    <name>ImageCollectionGenerationObject</name>
    <message>
        <source>a picture of %1 could not be made: %2</source>
        <translation>a picture of %1 could not be made: %2</translation>
    </message>
    <message>
        <source>Pictures of a gallery or slideshow of the page "%1" are missing or unreadable and were not published:
%2</source>
        <translation>Pictures of a gallery or slideshow of the page "%1" are missing or unreadable and were not published:
%2</translation>
    </message>
</context>
<context>
    <name>ImageFileType</name>
    <message>
        <source>These files could not be read as pictures and were left out:</source>
        <translation>These files could not be read as pictures and were left out:</translation>
    </message>
</context>
<context>
    <name>ImageGenerationObject</name>
    <message>
        <source>the picture &quot;%1&quot; of %2 could not be made: %3</source>
        <translation>the picture &quot;%1&quot; of %2 could not be made: %3</translation>
    </message>
    <message>
        <source>The picture "%1" of the project is missing or cannot be read: it was not published. Import it again or choose another picture.</source>
        <translation>The picture "%1" of the project is missing or cannot be read: it was not published. Import it again or choose another picture.</translation>
    </message>
</context>
<context>
    <name>ImageOrganizeViewport</name>
    <message>
        <source>You can create new items by dragging images</source>
        <translation>Drag pictures here to add them</translation>
    </message>
</context>
<context>
    <name>ImageParametersAppSettingSheet</name>
    <message>
        <source>Image importation in project</source>
        <translation>Pictures imported into a project</translation>
    </message>
    <message>
        <source>Image importation in project description</source>
        <translation>Pictures you import are compressed and reduced with these values before they are kept in the project.</translation>
    </message>
    <message>
        <source>JPEG compression</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Image size max</source>
        <translation>Largest size</translation>
    </message>
    <message>
        <source>Image génération title</source>
        <translation>Pictures of the generated site</translation>
    </message>
    <message>
        <source>Image génération description</source>
        <translation>The pictures written into the generated site are compressed with this quality.</translation>
    </message>
    <message>
        <source>Image gallery génération description</source>
        <translation>The full-screen pictures of the galleries are reduced to this size at most.</translation>
    </message>
    <message>
        <source>Gallery fullscreen size max</source>
        <translation>Largest full-screen size</translation>
    </message>
    <message>
        <source>Refresh all permit to update all images</source>
        <translation>Pictures already written keep their quality; to write every picture of the site again with these values, choose File &gt; Rebuild the whole site, then publish.</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Add new image</source>
        <translation>Add a picture</translation>
    </message>
</context>
<context>
    <name>ImportExtractionFolder</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>The folder %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>InspectorEditor</name>
    <message>
        <source>Inspector infos : %1 elements are selected !</source>
        <translation>%1 components are selected.</translation>
    </message>
    <message>
        <source>Inspector infos : %1 elements are selected and are all attached</source>
        <translation>%1 components are selected and attached together.</translation>
    </message>
</context>
<context>
    <name>InternalSearchKeywordsPageSheet</name>
    <message>
        <source>Description Keywords name no lang dependant</source>
        <translation>Keywords of this page for the site search, the same in every language.</translation>
    </message>
    <message>
        <source>Keywords lang dependant</source>
        <translation>Keywords depend on the language</translation>
    </message>
    <message>
        <source>Keywords no lang dependant</source>
        <translation>Same keywords in every language</translation>
    </message>
    <message>
        <source>List of search keywords</source>
        <translation>List of search keywords</translation>
    </message>
    <message>
        <source>Presence of extra keywords</source>
        <translation>Add keywords</translation>
    </message>
</context>
<context>
    <name>ItemPageContext</name>
    <message>
        <source>Layer called %1</source>
        <translation>Layer %1</translation>
    </message>
</context>
<context>
    <name>LightBoxSettingsWidget</name>
    <message>
        <source>Default size</source>
        <translation>Default size</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>description Size max lightbox</source>
        <translation>Largest size of the picture</translation>
    </message>
    <message>
        <source>description group lightbox</source>
        <translation>Gallery group</translation>
    </message>
    <message>
        <source>description img index lightbox</source>
        <translation>Place in the group</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Title link dialog</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>LinkHtmlBuilder</name>
    <message>
        <source>A link of the page &quot;%1&quot; to an address of the scheme &quot;%2:&quot; was left out: such an address could run a script or show content that is not the site&apos;s.</source>
        <translation>A link of the page &quot;%1&quot; to an address of the scheme &quot;%2:&quot; was left out: such an address could run a script or show content that is not the site&apos;s.</translation>
    </message>
    <message>
        <source>A mail link of the page &quot;%1&quot; was left out: its device (%2) is not e-mail, phone or text message.</source>
        <translation>A mail link of the page &quot;%1&quot; was left out: its device (%2) is not e-mail, phone or text message.</translation>
    </message>
</context>
<context>
    <name>LinkWidget</name>
    <message>
        <source>Do nothing</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>Go to a page of the website</source>
        <translation>Go to a page of the website</translation>
    </message>
    <message>
        <source>Go to a anchor of current page</source>
        <translation>Go to an anchor of the current page</translation>
    </message>
    <message>
        <source>Go to a URL</source>
        <translation>Go to a URL</translation>
    </message>
    <message>
        <source>Go to a email</source>
        <translation>Go to an e-mail address</translation>
    </message>
    <message>
        <source>Open image in lightbox</source>
        <translation>Open the picture in the lightbox</translation>
    </message>
    <message>
        <source>Open an image in lightbox</source>
        <translation>Open another picture in the lightbox</translation>
    </message>
    <message>
        <source>Download a file</source>
        <translation>Download a file</translation>
    </message>
    <message>
        <source>Change current language</source>
        <translation>Change the language</translation>
    </message>
    <message>
        <source>Send form datas</source>
        <translation>Send the form</translation>
    </message>
    <message>
        <source>Animate click</source>
        <translation>Animate click</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>By clicking on link</source>
        <translation>On a click</translation>
    </message>
    <message>
        <source>Define a target anchor</source>
        <translation>Anchor to go to</translation>
    </message>
</context>
<context>
    <name>ListScreenMix</name>
    <message>
        <source>1 format</source>
        <translation>1 format</translation>
    </message>
    <message>
        <source>2 formats</source>
        <translation>2 formats</translation>
    </message>
    <message>
        <source>3 formats</source>
        <translation>3 formats</translation>
    </message>
    <message>
        <source>Custom working formats</source>
        <translation>Custom screen widths</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
</context>
<context>
    <name>ListWidgetRemovableItem</name>
    <message>
        <source>Can't rename project to %1</source>
        <translation>Cannot rename the project to %1.</translation>
    </message>
    <message>
        <source>Confirm remove recent projet %1 entry ?</source>
        <translation>Remove %1 from the recent projects?</translation>
    </message>
</context>
<context>
    <name>LocalisationTools</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Do you really want to delete %1?</source>
        <translation>Do you really want to delete %1?</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Unselect all</translation>
    </message>
</context>
<context>
    <name>LoggerSynchronization</name>
    <message>
        <source>Cannot read the change log %1: %2</source>
        <translation>Cannot read the change log %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the change log %1: %2</source>
        <translation>Cannot write the change log %1: %2</translation>
    </message>
</context>
<context>
    <name>MainWindowMenuUtils</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Visit the official website</source>
        <translation>Visit the official website</translation>
    </message>
</context>
<context>
    <name>ManagerCurrentPage</name>
    <message>
        <source>The page "%1" could not be saved.
%2</source>
        <translation>The page "%1" could not be saved.
%2</translation>
    </message>
</context>
<context>
    <name>DelegateMenuTreeView</name>
    <message>
        <source>New menu item</source>
        <translation>New menu item</translation>
    </message>
    <message>
        <source>%1 List of multilang</source>
        <translation>List of the site's %1 languages</translation>
    </message>
</context>
<context>
    <name>MenuColorGrid</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>MenuManagerDialog</name>
    <message>
        <source>edit menu items</source>
        <translation>Edit menu items</translation>
    </message>
    <message>
        <source>Multilang items</source>
        <translation>Languages entry</translation>
    </message>
</context>
<context>
    <name>ProjectResponsiveSettings</name>
    <message>
        <source>Virtual screen &quot;%1&quot; taken from &quot;%2&quot;</source>
        <translation>Virtual screen &quot;%1&quot; taken from &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Virtual screen &quot;%1&quot;</source>
        <translation>Virtual screen &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PropertyMenuEntryWidgetContentWidget</name>
    <message>
        <source>Menu label</source>
        <translation>Menu label</translation>
    </message>
    <message>
        <source>By clicking on menu</source>
        <translation>On click</translation>
    </message>
</context>
<context>
    <name>SContext</name>
    <message>
        <source>A name of %1 characters was cut to its first %2: &quot;%3...&quot;</source>
        <translation>A name of %1 characters was cut to its first %2: &quot;%3...&quot;</translation>
    </message>
    <message>
        <source>Numbers beyond what this program can use were brought within range.</source>
        <translation>Numbers beyond what this program can use were brought within range.</translation>
    </message>
</context>
<context>
    <name>ServerPasswordDialog</name>
    <message>
        <source>FTP password</source>
        <translation>FTP password</translation>
    </message>
    <message>
        <source>No password of the user %1 on the FTP server %2 is stored on this computer. Type it to publish the site:</source>
        <translation>No password of the user %1 on the FTP server %2 is stored on this computer. Type it to publish the site:</translation>
    </message>
</context>
<context>
    <name>SheetMenuMainWidget</name>
    <message>
        <source>edit menu items</source>
        <translation>Edit menu items</translation>
    </message>
    <message>
        <source>Menu tree</source>
        <translation>Menu entries</translation>
    </message>
    <message>
        <source>Presentation menu</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Type button</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
</context>
<context>
    <name>StateOverSubMenuBox</name>
    <message>
        <source>Over state sub menu</source>
        <translation>Look under the pointer</translation>
    </message>
</context>
<context>
    <name>StickyMenuBox</name>
    <message>
        <source>Sticky menu options</source>
        <translation>Sticky menu</translation>
    </message>
</context>
<context>
    <name>StickyMenuWidget</name>
    <message>
        <source>Sticky option description</source>
        <translation>Once the page is scrolled past it, the menu stays at the top of the window.</translation>
    </message>
    <message>
        <source>Bg menu color</source>
        <translation>Background of the pinned menu</translation>
    </message>
    <message>
        <source>Large sticky menu</source>
        <translation>Span the window's width</translation>
    </message>
</context>
<context>
    <name>SynchronizationProjectContext</name>
    <message>
        <source>The index of the project&apos;s pictures and files could not be read when the project was opened:
%1
They were left out of the site: the pages this run wrote show none of them, and those already in the site stay there. The index is read when the project opens: once it is repaired, open the project again and publish: the pages written without them are written again.</source>
        <translation>The index of the project&apos;s pictures and files could not be read when the project was opened:
%1
They were left out of the site: the pages this run wrote show none of them, and those already in the site stay there. The index is read when the project opens: once it is repaired, open the project again and publish: the pages written without them are written again.</translation>
    </message>
    <message>
        <source>These pages use pictures or files that are not among the project&apos;s resources; they were left out of the site:
%1</source>
        <translation>These pages use pictures or files that are not among the project&apos;s resources; they were left out of the site:
%1</translation>
    </message>
    <message>
        <source>the site settings</source>
        <translation>the site settings</translation>
    </message>
    <message>
        <source>The password will be asked at the next publication. The user name is that of the publication settings, which can change it.</source>
        <translation>The password will be asked at the next publication. The user name is that of the publication settings, which can change it.</translation>
    </message>
</context>
<context>
    <name>WorkScreensSettings</name>
    <message>
        <source>Work screen &quot;%1&quot;</source>
        <translation>Work screen &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>XSMenuPropertiesWidget</name>
    <message>
        <source>Icon alignment</source>
        <translation>Menu button position</translation>
    </message>
    <message>
        <source>Align icon to left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Align icon to center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Align icon to right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Icon color</source>
        <translation>Menu button colour</translation>
    </message>
    <message>
        <source>Mobile drop-down menu</source>
        <translation>List of the collapsed menu</translation>
    </message>
</context>
<context>
    <name>MenuEdition</name>
    <message>
        <source>Attach selected elements</source>
        <translation>Attach the selected components</translation>
    </message>
    <message>
        <source>Attach selected elements to page bottom</source>
        <translation>Attach the selection to the page bottom</translation>
    </message>
    <message>
        <source>Close isolation</source>
        <translation>End isolation</translation>
    </message>
    <message>
        <source>Convert text zone to smt format</source>
        <translation>Convert to smart text</translation>
    </message>
    <message>
        <source>Detach selected elements</source>
        <translation>Detach the selected components</translation>
    </message>
    <message>
        <source>Detach selected elements from page bottom</source>
        <translation>Detach the selection from the page bottom</translation>
    </message>
    <message>
        <source>Isolate selected elements</source>
        <translation>Isolate the selection</translation>
    </message>
    <message>
        <source>Lock element</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Unlock element</source>
        <translation>Unlock</translation>
    </message>
</context>
<context>
    <name>MenuFile</name>
    <message>
        <source>Export project archive (zip)</source>
        <translation>Export the project as an archive (.trvo)</translation>
    </message>
    <message>
        <source>Force rebuild Text indexation entire website</source>
        <translation>Rebuild the search index of the whole site</translation>
    </message>
    <message>
        <source>Force rebuild entire website</source>
        <translation>Rebuild the whole site</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>The search index will be rebuilt at the next preview and at the next publication, but a page could not be saved:
%1</source>
        <translation>The search index will be rebuilt at the next preview and at the next publication, but a page could not be saved:
%1</translation>
    </message>
    <message numerus="yes">
        <source>The search index will be rebuilt from the texts of %n page(s) at the next preview and at the next publication.</source>
        <translation>
            <numerusform>The search index will be rebuilt from the texts of %n page at the next preview and at the next publication.</numerusform>
            <numerusform>The search index will be rebuilt from the texts of %n pages at the next preview and at the next publication.</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole site will be written again at its next preview and at its next publication.</source>
        <translation>The whole site will be written again at its next preview and at its next publication.</translation>
    </message>
    <message>
        <source>The pages of the site will be written again at its next preview and at its next publication. Its pictures and files stay as they are: the index of the project&apos;s pictures and files could not be read when the project was opened.</source>
        <translation>The pages of the site will be written again at its next preview and at its next publication. Its pictures and files stay as they are: the index of the project&apos;s pictures and files could not be read when the project was opened.</translation>
    </message>
    <message>
        <source>The pages of the site will be written again at its next preview and at its next publication. Its pictures and files stay as they are: pages use pictures or files that the index of the project&apos;s pictures and files does not list.</source>
        <translation>The pages of the site will be written again at its next preview and at its next publication. Its pictures and files stay as they are: pages use pictures or files that the index of the project&apos;s pictures and files does not list.</translation>
    </message>
</context>
<context>
    <name>MenuTextStyleWidget</name>
    <message>
        <source>Add new style</source>
        <translation>Add a style</translation>
    </message>
</context>
<context>
    <name>MessageBoxKalve</name>
    <message>
        <source>%1: this feature is not available yet.</source>
        <translation>%1: this feature is not available yet.</translation>
    </message>
</context>
<context>
    <name>MessageManagerDialog</name>
    <message>
        <source>WebSite messages translation title</source>
        <translation>Translation of the site's messages</translation>
    </message>
    <message>
        <source>Indexing the texts of the site...</source>
        <translation>Indexing the texts of the site...</translation>
    </message>
</context>
<context>
    <name>MigrationMosslagWorkerDialog</name>
    <message>
        <source>custom processing</source>
        <translation>Reading the Mosslat project</translation>
    </message>
</context>
<context>
    <name>MigrationPellion1Dialog</name>
    <message>
        <source>Import Zq4 archive project</source>
        <translation>Import a ZQ4 project from a zip archive</translation>
    </message>
    <message>
        <source>Import Zq4 archive</source>
        <translation>Import a ZQ4 archive</translation>
    </message>
    <message>
        <source>Import Zq4 folder project</source>
        <translation>Import a ZQ4 project from its folder</translation>
    </message>
    <message>
        <source>Import Zq4 folder</source>
        <translation>Import a ZQ4 folder</translation>
    </message>
    <message>
        <source>Zipped Archive Zq4 (%1)</source>
        <translation>ZQ4 zip archive (%1)</translation>
    </message>
</context>
<context>
    <name>MigrationXmlDocument</name>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <translation>%1 is larger than %2 MiB.</translation>
    </message>
    <message>
        <source>document type declarations are not read</source>
        <translation>document type declarations are not read</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elements nested deeper than %1 levels</translation>
    </message>
</context>
<context>
    <name>MigrationZq4MainProcess</name>
    <message>
        <source>The language "%1" is not imported: %2</source>
        <translation>The language "%1" is not imported: %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The new project cannot be written in %1: %2</source>
        <translation>The new project cannot be written in %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 exists already.</source>
        <translation>The folder %1 exists already.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>%1 could not be added to the project.</source>
        <translation>%1 could not be added to the project.</translation>
    </message>
    <message>
        <source>%1: the page name %2 is used by another page.</source>
        <translation>%1: the page name %2 is used by another page.</translation>
    </message>
    <message>
        <source>%1 is not a file name of the site.</source>
        <translation>%1 is not a file name of the site.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>menu entries deeper than %1 levels are left out.</source>
        <translation>menu entries deeper than %1 levels are left out.</translation>
    </message>
    <message>
        <source>%1 is not copied: %2</source>
        <translation>%1 is not copied: %2</translation>
    </message>
    <message>
        <source>%1 is not imported: %2</source>
        <translation>%1 is not imported: %2</translation>
    </message>
    <message>
        <source>%1: components beyond the page were brought onto it.</source>
        <translation>%1: components beyond the page were brought onto it.</translation>
    </message>
    <message>
        <source>%1: folders nested deeper than %2 levels are merged into their folder of level %2.</source>
        <translation>%1: folders nested deeper than %2 levels are merged into their folder of level %2.</translation>
    </message>
</context>
<context>
    <name>MigrationZq4SettingsDialog</name>
    <message>
        <source>Migration Zq4 Settings</source>
        <translation>ZQ4 migration settings</translation>
    </message>
    <message>
        <source>Migration options description</source>
        <translation>Choose how the texts of the ZQ4 site are converted into the new project.</translation>
    </message>
    <message>
        <source>Rich ext conversion</source>
        <translation>Rich text conversion</translation>
    </message>
    <message>
        <source>We recomment using first option in order to profit to using global style</source>
        <translation>We recommend the first option: plain texts take the project's global text styles.</translation>
    </message>
    <message>
        <source>Turn text into plain text (recommended for using style)</source>
        <translation>Turn texts into plain text (recommended, to use the text styles)</translation>
    </message>
    <message>
        <source>Try keep formatting</source>
        <translation>Try to keep the formatting</translation>
    </message>
</context>
<context>
    <name>MiniEditorToolbar</name>
    <message>
        <source>Bring element down</source>
        <translation>Move down one level</translation>
    </message>
    <message>
        <source>Bring element to back</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Bring element to front</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Bring element up</source>
        <translation>Move up one level</translation>
    </message>
    <message>
        <source>Filtering</source>
        <translation>Display filters</translation>
    </message>
    <message>
        <source>Hide element for this lang</source>
        <translation>Hide in this language</translation>
    </message>
    <message>
        <source>Hide element for this screen</source>
        <translation>Hide on this screen width</translation>
    </message>
    <message>
        <source>Open filtering options and infos</source>
        <translation>Display filters and page information</translation>
    </message>
    <message>
        <source>Show element for this lang</source>
        <translation>Show in this language</translation>
    </message>
    <message>
        <source>Show element for this screen</source>
        <translation>Show on this screen width</translation>
    </message>
    <message>
        <source>Tooltip hide/show for this lang</source>
        <translation>Hide or show the selection in this language</translation>
    </message>
    <message>
        <source>Tooltip hide/show for this screen</source>
        <translation>Hide or show the selection on this screen width</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Unselect all</translation>
    </message>
</context>
<context>
    <name>MiniHttpServer</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The preview server could not start: the ports %1 to %2 are all in use.</source>
        <translation>The preview server could not start: the ports %1 to %2 are all in use.</translation>
    </message>
</context>
<context>
    <name>MiniToolbarInfoLabel</name>
    <message>
        <source>Desactivate magnetic guides</source>
        <translation>Magnetic guides off</translation>
    </message>
    <message>
        <source>Disactivate locked elements</source>
        <translation>Locked components not selectable</translation>
    </message>
    <message>
        <source>Isolation enabled</source>
        <translation>Isolation on</translation>
    </message>
    <message>
        <source>hide layers</source>
        <translation>Layers hidden</translation>
    </message>
    <message>
        <source>see hidden langs</source>
        <translation>Hidden in this language: shown</translation>
    </message>
    <message>
        <source>see hidden screens</source>
        <translation>Hidden on this screen width: shown</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>Acces system error</source>
        <translation>The folder cannot be reached</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Choose a website template to start</source>
        <translation>Choose a site to start from</translation>
    </message>
    <message>
        <source>Documentation page</source>
        <translation>Documentation page</translation>
    </message>
    <message>
        <source>Empty website title</source>
        <translation>Empty website</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>New project creation</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>The demo project %1 could not be copied:
%2</source>
        <translation>The demo project %1 could not be copied:
%2</translation>
    </message>
    <message>
        <source>The folder %1 already exists !</source>
        <translation>The folder %1 already exists.</translation>
    </message>
    <message>
        <source>Untitled project</source>
        <translation>Untitled project</translation>
    </message>
</context>
<context>
    <name>NumberLineEdit</name>
    <message>
        <source>Restore default value</source>
        <translation>Restore default value</translation>
    </message>
</context>
<context>
    <name>OpacityGroupBox</name>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
</context>
<context>
    <name>PageActionHandler</name>
    <message>
        <source>A page cannot be pasted among the templates.</source>
        <translation>A page cannot be pasted among the templates.</translation>
    </message>
    <message>
        <source>A template cannot be pasted among the pages.</source>
        <translation>A template cannot be pasted among the pages.</translation>
    </message>
    <message>
        <source>Are you sure you remove this page ? Can will can't to retrieve it</source>
        <translation>Delete this page? It cannot be brought back.</translation>
    </message>
    <message>
        <source>Are you sure you remove this template ? Can will can't to retrieve it</source>
        <translation>Delete this template? It cannot be brought back.</translation>
    </message>
    <message>
        <source>Folder cant be removed, contains children !</source>
        <translation>This folder cannot be deleted: it is not empty.</translation>
    </message>
    <message>
        <source>Insert a new bottom layer</source>
        <translation>Insert a new bottom layer</translation>
    </message>
    <message>
        <source>Insert a new layer</source>
        <translation>Insert a new layer</translation>
    </message>
    <message>
        <source>Insert a new page</source>
        <translation>Insert a new page</translation>
    </message>
    <message>
        <source>Page cant be removed, isHomePage !</source>
        <translation>The home page cannot be deleted.</translation>
    </message>
    <message>
        <source>Put current page as homepage</source>
        <translation>Make this page the home page</translation>
    </message>
    <message>
        <source>Template cant be removed, isMaster !</source>
        <translation>A master template cannot be deleted.</translation>
    </message>
    <message>
        <source>This page cant be turned into home page, you have to move in root before !</source>
        <translation>This page cannot become the home page: move it to the top level first.</translation>
    </message>
</context>
<context>
    <name>PageExtensionPageSheet</name>
    <message>
        <source>Extension type</source>
        <translation>File extension</translation>
    </message>
    <message>
        <source>Extension type description</source>
        <translation>A PHP page can run server code and needs a PHP host; an HTML page is served as it is.</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML page (.html)</translation>
    </message>
    <message>
        <source>PHP</source>
        <translation>PHP page (.php)</translation>
    </message>
    <message>
        <source>PHP enabled !</source>
        <translation>PHP page</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>[MASTER bottom]</source>
        <translation>[Bottom master]</translation>
    </message>
    <message>
        <source>[MASTER]</source>
        <translation>[Master]</translation>
    </message>
</context>
<context>
    <name>ParallaxBox</name>
    <message>
        <source>Parallax title</source>
        <translation>Parallax</translation>
    </message>
</context>
<context>
    <name>ParallaxV2Widget</name>
    <message>
        <source>Parallax image scale</source>
        <translation>Picture scale</translation>
    </message>
    <message>
        <source>Parallax speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Parallax vertical offset</source>
        <translation>Vertical offset</translation>
    </message>
</context>
<context>
    <name>ParallaxWidget</name>
    <message>
        <source>Parallax description</source>
        <translation>The background scrolls more slowly than the page, which gives depth.</translation>
    </message>
    <message>
        <source>SPEED_FAST</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>SPEED_MEDIUM</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>SPEED_SLOW</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>SPEED_STATIC</source>
        <translation>Static</translation>
    </message>
</context>
<context>
    <name>PanelConfigTranslationMessage</name>
    <message>
        <source>Message explorer description</source>
        <translation>Review the texts of the site two languages at a time: find them by words, pages or pending translations, click a text to correct it. Nothing changes in the project until you press OK.</translation>
    </message>
    <message>
        <source>Language refeference</source>
        <translation>Source language</translation>
    </message>
    <message>
        <source>Language target</source>
        <translation>Target language</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Filter translation pending</source>
        <translation>Only texts waiting for a translation</translation>
    </message>
    <message>
        <source>Filter Modified items</source>
        <translation>Only texts edited here</translation>
    </message>
    <message>
        <source>Retrieve only items matching query</source>
        <translation>Only texts holding the search words</translation>
    </message>
</context>
<context>
    <name>PasswordPlaceholder</name>
    <message>
        <source>Empty: the stored password is kept</source>
        <translation>Empty: the stored password is kept</translation>
    </message>
    <message>
        <source>No key store: kept only until the program quits</source>
        <translation>No key store: kept only until the program quits</translation>
    </message>
    <message>
        <source>No password is stored yet</source>
        <translation>No password is stored yet</translation>
    </message>
</context>
<context>
    <name>PasswordStore</name>
    <message>
        <source>No key store of the system answers: the password is kept only until the program quits.</source>
        <translation>No key store of the system answers: the password is kept only until the program quits.</translation>
    </message>
</context>
<context>
    <name>PictureEditorDialog</name>
    <message>
        <source>The pictures cannot be stored: no project or no valid picture folder.</source>
        <translation>The pictures cannot be stored: no project or no valid picture folder.</translation>
    </message>
</context>
<context>
    <name>PopupFilteringComponentDisplay</name>
    <message numerus="yes">
        <source>%n components have mask lang</source>
        <translation>
            <numerusform>%n component hidden in some languages</numerusform>
            <numerusform>%n components hidden in some languages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n components have mask screen</source>
        <translation>
            <numerusform>%n component hidden on some screen widths</numerusform>
            <numerusform>%n components hidden on some screen widths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n components on page</source>
        <translation>
            <numerusform>%n component on the page</numerusform>
            <numerusform>%n components on the page</numerusform>
        </translation>
    </message>
    <message>
        <source>Desactivate all magnetic guides</source>
        <translation>Turn off all magnetic guides</translation>
    </message>
    <message>
        <source>Discativate all locked elments</source>
        <translation>Locked components cannot be selected</translation>
    </message>
    <message>
        <source>Filtering options</source>
        <translation>Display filters</translation>
    </message>
    <message>
        <source>Information about current page</source>
        <translation>About the current page</translation>
    </message>
    <message>
        <source>See all masqued components by lang</source>
        <translation>Show components hidden in this language</translation>
    </message>
    <message>
        <source>See all masqued components by screen</source>
        <translation>Show components hidden on this screen width</translation>
    </message>
    <message>
        <source>See components on layers</source>
        <translation>Show the components of the layers</translation>
    </message>
</context>
<context>
    <name>PopupPanelExtComponents</name>
    <message>
        <source>Deprecated elements</source>
        <translation>Deprecated components</translation>
    </message>
    <message>
        <source>E-commerce</source>
        <translation>E-commerce</translation>
    </message>
    <message>
        <source>Formulaire elements</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>Layout elements</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Search engine</source>
        <translation>Search engine</translation>
    </message>
    <message>
        <source>Web elements</source>
        <translation>Web</translation>
    </message>
</context>
<context>
    <name>PopupPanelQrCode</name>
    <message>
        <source>Open the preview to the devices of my local network</source>
        <translation>Open the preview to the devices of my local network</translation>
    </message>
    <message>
        <source>Scan QRcode in order to test url in your mobile</source>
        <translation>Scan the QR code to open the preview on your mobile</translation>
    </message>
</context>
<context>
    <name>PreviewStyleWidget</name>
    <message>
        <source>Edit style</source>
        <translation>Edit style</translation>
    </message>
    <message>
        <source>Multiple styles</source>
        <translation>Multiple styles</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>%1: the document %2 is also in %3</source>
        <translation>%1: the document %2 is also in %3</translation>
    </message>
    <message>
        <source>The repaired project could not be saved:</source>
        <translation>The repaired project could not be saved:</translation>
    </message>
    <message>
        <source>These files, left by writes that were cut short (the program or the system stopped), were removed:</source>
        <translation>These files, left by writes that were cut short (the program or the system stopped), were removed:</translation>
    </message>
    <message>
        <source>These languages of %1 were set aside: the project goes on without them, and they are removed from the file at the next save:</source>
        <translation>These languages of %1 were set aside: the project goes on without them, and they are removed from the file at the next save:</translation>
    </message>
    <message>
        <source>Without it the project&apos;s pictures and files are missing from the editor and from the site, and nothing can be imported; it is left as it is until it is repaired.</source>
        <translation>Without it the project&apos;s pictures and files are missing from the editor and from the site, and nothing can be imported; it is left as it is until it is repaired.</translation>
    </message>
    <message>
        <source>These files of the project could not be read; they stay on disk as they are, but what they hold is not part of the open project:</source>
        <translation>These files of the project could not be read; they stay on disk as they are, but what they hold is not part of the open project:</translation>
    </message>
    <message>
        <source>These screens of %1 were set aside, their keys not being screen widths of the program: the project goes on without them, and they are removed from the file at the next save:</source>
        <translation>These screens of %1 were set aside, their keys not being screen widths of the program: the project goes on without them, and they are removed from the file at the next save:</translation>
    </message>
    <message>
        <source>The project&apos;s files were read with these changes, which their next save writes:</source>
        <translation>The project&apos;s files were read with these changes, which their next save writes:</translation>
    </message>
</context>
<context>
    <name>ProjectDebugSettings</name>
    <message>
        <source>BIG message : Debug mode is activated</source>
        <translation>Debug mode is on</translation>
    </message>
    <message>
        <source>Debug mode is activated</source>
        <translation>Debug mode is activated</translation>
    </message>
</context>
<context>
    <name>ProjectImportExport</name>
    <message>
        <source>Archive %1 was saved successfully !</source>
        <translation>The archive %1 was saved.</translation>
    </message>
    <message>
        <source>Export %1 in progress</source>
        <translation>Exporting %1</translation>
    </message>
    <message>
        <source>Import %1 in progress</source>
        <translation>Importing %1</translation>
    </message>
    <message>
        <source>ZQ archives</source>
        <translation>Project archives</translation>
    </message>
    <message>
        <source>export a project</source>
        <translation>Export a project</translation>
    </message>
</context>
<context>
    <name>ProjectInitWorkerDialog</name>
    <message>
        <source>Project loading</source>
        <translation>Project loading</translation>
    </message>
    <message>
        <source>not recommended use old ZQ version !</source>
        <translation>Opening this project with an older version is not recommended.</translation>
    </message>
</context>
<context>
    <name>ProjectLangSettings</name>
    <message>
        <source>A language needs a code.</source>
        <translation>A language needs a code.</translation>
    </message>
    <message>
        <source>Invalid language code "%1": use 2 to 32 letters, digits, "_" or "-".</source>
        <translation>Invalid language code "%1": use 2 to 32 letters, digits, "_" or "-".</translation>
    </message>
    <message>
        <source>Language "%1": %2</source>
        <translation>Language "%1": %2</translation>
    </message>
    <message>
        <source>The language "%1" already exists.</source>
        <translation>The language "%1" already exists.</translation>
    </message>
    <message>
        <source>Unknown language "%1".</source>
        <translation>Unknown language "%1".</translation>
    </message>
</context>
<context>
    <name>ProjectManagerDialog</name>
    <message>
        <source>%1
Import the project into the working folder %2?</source>
        <translation>%1
Import the project into the working folder %2?</translation>
    </message>
    <message>
        <source>It holds no project.</source>
        <translation>It holds no project.</translation>
    </message>
    <message>
        <source>Archive Trevandi file (%1)</source>
        <translation>Project archives (%1)</translation>
    </message>
    <message>
        <source>Create new project</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>Edit project name</source>
        <translation>Edit project name</translation>
    </message>
    <message>
        <source>Import project</source>
        <translation>Import project</translation>
    </message>
    <message>
        <source>Import project from Older Zq4</source>
        <translation>Import a ZQ4 project</translation>
    </message>
    <message>
        <source>Open project TrVO archive</source>
        <translation>Open a project archive</translation>
    </message>
    <message>
        <source>Open project TrVO folder</source>
        <translation>Open a project folder</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Remove project shortcut</source>
        <translation>Remove from the recent projects</translation>
    </message>
    <message>
        <source>The archive %1 could not be imported:
%2</source>
        <translation>The archive %1 could not be imported:
%2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>The project %1 could not be reopened:
%2</source>
        <translation>The project %1 could not be reopened:
%2</translation>
    </message>
    <message>
        <source>The project folder %1 no longer exists.</source>
        <translation>The project folder %1 no longer exists.</translation>
    </message>
    <message>
        <source>the project is a QUOR project, not yet compatible !</source>
        <translation>This project was made with Quor, which this version cannot open yet.</translation>
    </message>
    <message>
        <source>the project is not valid ! %1</source>
        <translation>The project is not valid: %1</translation>
    </message>
    <message>
        <source>tooltip import project</source>
        <translation>Import a project from an archive or from another program</translation>
    </message>
    <message>
        <source>The ZQ4 site %1 could not be migrated:
%2</source>
        <translation>The ZQ4 site %1 could not be migrated:
%2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... and %1 more.</translation>
    </message>
    <message>
        <source>The migration left out:
%1</source>
        <translation>The migration left out:
%1</translation>
    </message>
</context>
<context>
    <name>ProjectProxyGlobal</name>
    <message>
        <source>The project could not be saved:
%1

Close it without saving? Its files stay as they were last saved; the changes made since then are lost.</source>
        <translation>The project could not be saved:
%1

Close it without saving? Its files stay as they were last saved; the changes made since then are lost.</translation>
    </message>
</context>
<context>
    <name>PropertyGalleryEntryContentWidget</name>
    <message>
        <source>Animated GIF pictures cannot be rotated.</source>
        <translation>Animated GIF pictures cannot be rotated.</translation>
    </message>
    <message>
        <source>No working folder.</source>
        <translation>No working folder.</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be read.</source>
        <translation>The picture "%1" cannot be read.</translation>
    </message>
    <message>
        <source>The rotated picture cannot be saved: %1</source>
        <translation>The rotated picture cannot be saved: %1</translation>
    </message>
    <message>
        <source>Vector pictures (SVG) cannot be rotated.</source>
        <translation>Vector pictures (SVG) cannot be rotated.</translation>
    </message>
</context>
<context>
    <name>PublicationSettings</name>
    <message>
        <source>#TestServer : error 401 unauthorized</source>
        <translation>Server test: the login to the FTP server failed.</translation>
    </message>
    <message>
        <source>#TestServer : error php upload</source>
        <translation>Server test: the PHP upload failed</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsProjectSheet</name>
    <message>
        <source>Link advice about hosting</source>
        <translation>Advice about choosing a host</translation>
    </message>
    <message>
        <source>FTP publication</source>
        <translation>FTP publication</translation>
    </message>
    <message>
        <source>How do you want publish your website</source>
        <translation>How do you want to publish your site?</translation>
    </message>
    <message>
        <source>Local publication</source>
        <translation>Local publication</translation>
    </message>
    <message>
        <source>Publication Type</source>
        <translation>Publication type</translation>
    </message>
    <message>
        <source>Publication description</source>
        <translation>Choose where your site is published: on a web server through FTP, or into a folder of this computer.</translation>
    </message>
</context>
<context>
    <name>PublishedPagesRecord</name>
    <message>
        <source>Another page already has the file name "%1" in %2: the page "%3" is published as "%4".</source>
        <translation>Another page already has the file name "%1" in %2: the page "%3" is published as "%4".</translation>
    </message>
    <message>
        <source>the site's root</source>
        <translation>the site's root</translation>
    </message>
</context>
<context>
    <name>QuorMainMenuBar</name>
    <message>
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
</context>
<context>
    <name>QuorMainToolbar</name>
    <message>
        <source>Add components</source>
        <translation>Add components</translation>
    </message>
    <message>
        <source>Error with local publication</source>
        <translation>The local publication failed</translation>
    </message>
    <message>
        <source>Open projects dialog</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview label</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Publish label</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Test your site on mobile</source>
        <translation>Test your site on mobile</translation>
    </message>
    <message>
        <source>The address %1 is not a web address (http or https): it is not opened.</source>
        <translation>The address %1 is not a web address (http or https): it is not opened.</translation>
    </message>
    <message>
        <source>The browser could not be opened on %1.</source>
        <translation>The browser could not be opened on %1.</translation>
    </message>
    <message>
        <source>Tooltip Visit WebSit</source>
        <translation>Visit the published site</translation>
    </message>
    <message>
        <source>Visit WebSit label</source>
        <translation>Visit site</translation>
    </message>
    <message>
        <source>Website was published on your local folder</source>
        <translation>The site was published into your local folder</translation>
    </message>
    <message>
        <source>Website was published on your server</source>
        <translation>The site was published on your server</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) sent</source>
        <translation>
            <numerusform>%n file sent</numerusform>
            <numerusform>%n files sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed from the server</source>
        <translation>
            <numerusform>%n file removed from the server</numerusform>
            <numerusform>%n files removed from the server</numerusform>
        </translation>
    </message>
    <message>
        <source>Your site: %1</source>
        <translation>Your site: %1</translation>
    </message>
</context>
<context>
    <name>ResetTranslationsDialog</name>
    <message>
        <source>Reset selected translations</source>
        <translation>Choose the languages whose automatic translations are to be made again: their texts will be offered for translation at the next launch.</translation>
    </message>
    <message>
        <source>Reset translations</source>
        <translation>Reset translations</translation>
    </message>
    <message>
        <source>Select all languages</source>
        <translation>Select all languages</translation>
    </message>
</context>
<context>
    <name>ReferentielResourcesHandler</name>
    <message>
        <source>%1 is missing, while the folder %2 holds pictures and files that the project uses.</source>
        <translation>%1 is missing, while the folder %2 holds pictures and files that the project uses.</translation>
    </message>
</context>
<context>
    <name>ResourceImporterDialog</name>
    <message>
        <source>The index of the project&apos;s pictures and files could not be read when the project was opened; nothing is imported until it is repaired and the project opened again, so that what it lists is not lost.
%1</source>
        <translation>The index of the project&apos;s pictures and files could not be read when the project was opened; nothing is imported until it is repaired and the project opened again, so that what it lists is not lost.
%1</translation>
    </message>
    <message>
        <source>Importation cancelled</source>
        <translation>Import cancelled</translation>
    </message>
    <message>
        <source>No open project</source>
        <translation>No open project</translation>
    </message>
    <message>
        <source>Resource importation</source>
        <translation>Importing resources</translation>
    </message>
</context>
<context>
    <name>ResourcesFilesListWidget</name>
    <message>
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>File name</translation>
    </message>
</context>
<context>
    <name>ResponsiveGridProjectSheet</name>
    <message>
        <source>Work screens</source>
        <translation>Work screens</translation>
    </message>
    <message>
        <source>Work screens description</source>
        <translation>Work screens are the widths on which you lay out your pages. Pick a recommended combination of widths, or choose your own with the custom row.</translation>
    </message>
</context>
<context>
    <name>ResponsiveSettingsProjectSheet</name>
    <message>
        <source>Display virtual screens details</source>
        <translation>Show the source screen and scaling of each virtual screen</translation>
    </message>
    <message>
        <source>Screens extrapolation</source>
        <translation>Screens extrapolation</translation>
    </message>
    <message>
        <source>Screens extrapolation description</source>
        <translation>Virtual screens are generated from the nearest work screen, scaled to their width, without being laid out. Check the widths your site should also be generated for.</translation>
    </message>
    <message>
        <source>Work screens</source>
        <translation>Work screens</translation>
    </message>
    <message>
        <source>Work screens description</source>
        <translation>Work screens are the widths on which you lay out your pages. Pick a recommended combination of widths, or choose your own with the custom row.</translation>
    </message>
</context>
<context>
    <name>RestrictedAccessPageSheet</name>
    <message>
        <source>Activate restricted access on this page</source>
        <translation>Protect this page with a login</translation>
    </message>
    <message>
        <source>Restricted access page description label</source>
        <translation>Only the accounts checked below can open this page once they have logged in. Accounts and groups are managed in the project settings.</translation>
    </message>
</context>
<context>
    <name>RestrictedAccessProjectSheet</name>
    <message>
        <source>Authentication error</source>
        <translation>Authentication error</translation>
    </message>
    <message>
        <source>Localized messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Restricted access description label</source>
        <translation>Create the accounts and groups allowed into the protected pages of your site, and the texts of the login form. Protected pages need a server that runs PHP.</translation>
    </message>
    <message>
        <source>User group list</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Users list</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Welcome message</source>
        <translation>Welcome message</translation>
    </message>
</context>
<context>
    <name>RollOverGroupBox</name>
    <message>
        <source>Roll over effect</source>
        <translation>Mouse-over effect</translation>
    </message>
</context>
<context>
    <name>RollOverWidget</name>
    <message>
        <source>Image overlay</source>
        <translation>Image overlay</translation>
    </message>
    <message>
        <source>Texte overlay</source>
        <translation>Text overlay</translation>
    </message>
</context>
<context>
    <name>SendEmailSettingsDialog</name>
    <message>
        <source>Smtp settings</source>
        <translation>SMTP settings</translation>
    </message>
    <message>
        <source>Send the forms' mails through an SMTP server</source>
        <translation>Send the forms' mails through an SMTP server</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The server asks for a login</source>
        <translation>The server asks for a login</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>SendPropsFormV2StandardWidget</name>
    <message>
        <source>mail From</source>
        <translation>Sender e-mail</translation>
    </message>
    <message>
        <source>Destination mail</source>
        <translation>Recipient e-mail</translation>
    </message>
    <message>
        <source>Mail subject</source>
        <translation>Mail subject</translation>
    </message>
    <message>
        <source>Standard PHP code send mail description</source>
        <translation>The form's script mails every field with its label. An empty field below uses the project's default, shown in grey.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>From placeholder</source>
        <translation>Sender e-mail address</translation>
    </message>
    <message>
        <source>To placeholder</source>
        <translation>Recipient e-mails, separated by ;</translation>
    </message>
    <message>
        <source>Mail subject placeholder</source>
        <translation>Subject of the e-mail</translation>
    </message>
</context>
<context>
    <name>SExplorerProject</name>
    <message>
        <source>ELEM_PAGE_BODY</source>
        <translation>Page content</translation>
    </message>
    <message>
        <source>ELEM_PAGE_PROPERTY</source>
        <translation>Page settings</translation>
    </message>
    <message>
        <source>ELEM_PROJECT_PROPERTY</source>
        <translation>Project settings</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Can't add several frame object in a page !</source>
        <translation>A page holds only one full-width frame (such as an online shop), its templates included: this one was not added.</translation>
    </message>
    <message>
        <source>This is a MASTER Bottom template, description</source>
        <translation>This is the bottom master template: what you place here appears at the bottom of every page.</translation>
    </message>
    <message>
        <source>This is a MASTER template, description</source>
        <translation>This is the master template: what you place here appears on every page.</translation>
    </message>
    <message>
        <source>This is a empty page, description</source>
        <translation>This page is empty: add components from the tool bar.</translation>
    </message>
    <message>
        <source>This is a template, description</source>
        <translation>This is a template: what you place here appears on the pages that use it.</translation>
    </message>
    <message>
        <source>This is your home page, description</source>
        <translation>This is your home page: add components from the tool bar.</translation>
    </message>
    <message>
        <source>This version cannot show these objects on the page, so they were not added: %1</source>
        <translation>This version cannot show these objects on the page, so they were not added: %1</translation>
    </message>
</context>
<context>
    <name>ScreenResponsive</name>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Tablet landing</source>
        <translation>Tablet landscape</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>SearchCriteriaDisplayWidget</name>
    <message>
        <source>Pages matching query</source>
        <translation>Pages matching the search</translation>
    </message>
</context>
<context>
    <name>SelectMembersGroupDialog</name>
    <message>
        <source>Select members of group</source>
        <translation>Members of the group</translation>
    </message>
</context>
<context>
    <name>SelectRestrictedListDialog</name>
    <message>
        <source>Select restricted access list</source>
        <translation>Choose the accounts and groups</translation>
    </message>
</context>
<context>
    <name>ServerTester</name>
    <message>
        <source>Login: passed, encrypted (TLS).</source>
        <translation>Login: passed, encrypted (TLS).</translation>
    </message>
    <message>
        <source>Login: passed, without encryption (the server refuses TLS).</source>
        <translation>Login: passed, without encryption (the server refuses TLS).</translation>
    </message>
    <message numerus="yes">
        <source>Listing of the remote folder: passed (%n entries).</source>
        <translation>
            <numerusform>Listing of the remote folder: passed (%n entry).</numerusform>
            <numerusform>Listing of the remote folder: passed (%n entries).</numerusform>
        </translation>
    </message>
    <message>
        <source>Test %1: not known here, not run.</source>
        <translation>Test %1: not known here, not run.</translation>
    </message>
    <message>
        <source>The test file could not be made: %1</source>
        <translation>The test file could not be made: %1</translation>
    </message>
    <message>
        <source>Writing into the remote folder: passed.</source>
        <translation>Writing into the remote folder: passed.</translation>
    </message>
</context>
<context>
    <name>SettingsPageDialog</name>
    <message>
        <source>Apply additional keywords to the page</source>
        <translation>Add search keywords to the page</translation>
    </message>
    <message>
        <source>Background page</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Current page settings</source>
        <translation>Page settings</translation>
    </message>
    <message>
        <source>Don't publish page</source>
        <translation>Keep the page off the site</translation>
    </message>
    <message>
        <source>Internal search keywords</source>
        <translation>Site search keywords</translation>
    </message>
    <message>
        <source>Page extension</source>
        <translation>File extension</translation>
    </message>
    <message>
        <source>Page restricted access</source>
        <translation>Restricted access</translation>
    </message>
    <message>
        <source>Restricted page access description</source>
        <translation>Protect this page with a login</translation>
    </message>
    <message>
        <source>SEO and page meta</source>
        <translation>Name and search engines</translation>
    </message>
    <message>
        <source>Title, description ...</source>
        <translation>Title, description…</translation>
    </message>
    <message>
        <source>Under contruction</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>Use classic HTML extension or PHP</source>
        <translation>An HTML page or a PHP page</translation>
    </message>
</context>
<context>
    <name>SettingsProjectDialog</name>
    <message>
        <source>Debug features</source>
        <translation>Debug features</translation>
    </message>
    <message>
        <source>Define global commuication information (email...)</source>
        <translation>Email and contact information for the whole site</translation>
    </message>
    <message>
        <source>Define multilingual settings</source>
        <translation>The languages of your site</translation>
    </message>
    <message>
        <source>Design your website according all device</source>
        <translation>Design your site for every kind of device</translation>
    </message>
    <message>
        <source>Facilitate some technical troubles resolution</source>
        <translation>Help to solve technical troubles</translation>
    </message>
    <message>
        <source>Multilang settings</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>RGPD and Confidentiality</source>
        <translation>GDPR and privacy</translation>
    </message>
    <message>
        <source>Responsive settings</source>
        <translation>Screens</translation>
    </message>
    <message>
        <source>Social Toolbar</source>
        <translation>Social toolbar</translation>
    </message>
    <message>
        <source>Social and communication</source>
        <translation>Social and communication</translation>
    </message>
    <message>
        <source>The settings are applied, but some files could not be written; they will be written again at the next save:
%1</source>
        <translation>The settings are applied, but some files could not be written; they will be written again at the next save:
%1</translation>
    </message>
    <message>
        <source>Third party services and API</source>
        <translation>Third-party services and APIs</translation>
    </message>
    <message>
        <source>Website Favicon</source>
        <translation>Website icon</translation>
    </message>
    <message>
        <source>Global website settings</source>
        <translation>Site settings</translation>
    </message>
    <message>
        <source>Htaccess file edition</source>
        <translation>.htaccess file</translation>
    </message>
    <message>
        <source>Publication settings</source>
        <translation>Publication settings</translation>
    </message>
    <message>
        <source>Publish your site with thanks your FTP parameters</source>
        <translation>Where and how your site is published</translation>
    </message>
    <message>
        <source>Restricted access</source>
        <translation>Restricted access</translation>
    </message>
    <message>
        <source>Restricted access description</source>
        <translation>Accounts, groups and the login form of protected pages</translation>
    </message>
    <message>
        <source>The SMTP password could not be stored: %1</source>
        <translation>The SMTP password could not be stored: %1</translation>
    </message>
    <message>
        <source>The FTP password could not be stored: %1</source>
        <translation>The FTP password could not be stored: %1</translation>
    </message>
</context>
<context>
    <name>SettingsProjectWorkerDialog</name>
    <message>
        <source>Project settings processing</source>
        <translation>Applying the site settings</translation>
    </message>
</context>
<context>
    <name>SettingsTemplateDialog</name>
    <message>
        <source>Background template</source>
        <translation>Height and colour</translation>
    </message>
    <message>
        <source>Current template settings</source>
        <translation>Template settings</translation>
    </message>
</context>
<context>
    <name>ShadowGroupBox</name>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
</context>
<context>
    <name>SheetAnchorMainWidget</name>
    <message>
        <source>Anchor label</source>
        <translation>Anchor label</translation>
    </message>
</context>
<context>
    <name>SheetEcwidMainWidget</name>
    <message>
        <source>Cleaning URL for SEO</source>
        <translation>Clean addresses for search engines</translation>
    </message>
    <message>
        <source>Ecwid description</source>
        <translation>Sell online: create your store on ecwid_link, then paste here the integration code it gives you for your store.
The shop fills the whole page width from its handle down and grows with the store.
See the ecwid_doc_link.</translation>
    </message>
    <message>
        <source>No clean URL</source>
        <translation>No clean addresses</translation>
    </message>
    <message>
        <source>Thanks htaccess</source>
        <translation>Clean addresses through the .htaccess file</translation>
    </message>
    <message>
        <source>Warning htaccess Cleaning URL</source>
        <translation>These addresses need a server that reads the .htaccess file (Apache) and the online-shop rewriting switched on in the .htaccess settings of the site.</translation>
    </message>
    <message>
        <source>Without htaccess</source>
        <translation>Clean addresses without .htaccess</translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>documentation</translation>
    </message>
</context>
<context>
    <name>SheetButtonMainWidget</name>
    <message>
        <source>Type button</source>
        <translation>Type button</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Over state</source>
        <translation>Over state</translation>
    </message>
</context>
<context>
    <name>SheetButtonTextWidget</name>
    <message>
        <source>Button label</source>
        <translation>Button label</translation>
    </message>
    <message>
        <source>Button tooltip</source>
        <translation>Button tooltip</translation>
    </message>
</context>
<context>
    <name>SheetEffect</name>
    <message>
        <source>Effect tab label</source>
        <translation>Effects</translation>
    </message>
</context>
<context>
    <name>SheetGalleryMainWidget</name>
    <message>
        <source>Edit photos</source>
        <translation>Edit photos</translation>
    </message>
    <message>
        <source>Spacing gallery</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Thumbnail size</source>
        <translation>Thumbnail size</translation>
    </message>
</context>
<context>
    <name>SheetGeometry</name>
    <message>
        <source>Geometry tab label</source>
        <translation>Geometry</translation>
    </message>
</context>
<context>
    <name>SheetIconFaMainWidget</name>
    <message>
        <source>Icon main color</source>
        <translation>Colour of the icon</translation>
    </message>
    <message>
        <source>Max size icon</source>
        <translation>Largest size of the icon</translation>
    </message>
</context>
<context>
    <name>SheetImageMainWidget</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>Image title</translation>
    </message>
</context>
<context>
    <name>SheetMagneticGuideMainWidget</name>
    <message>
        <source>Guide position</source>
        <translation>Guide position</translation>
    </message>
    <message>
        <source>Magnetic guide</source>
        <translation>Magnetic guide</translation>
    </message>
</context>
<context>
    <name>SheetParallaxMainWidget</name>
    <message>
        <source>Parallax V2 description</source>
        <translation>The picture moves at its own speed while the visitor scrolls the page, which gives depth.</translation>
    </message>
</context>
<context>
    <name>SheetSlideShowMainWidget</name>
    <message>
        <source>Background color</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Display type</source>
        <translation>Display type</translation>
    </message>
    <message>
        <source>Edit photos</source>
        <translation>Edit photos</translation>
    </message>
    <message>
        <source>Show navbar</source>
        <translation>Show the navigation bar</translation>
    </message>
    <message>
        <source>Slide auto play</source>
        <translation>Play automatically</translation>
    </message>
    <message>
        <source>Slide delay</source>
        <translation>Delay between pictures</translation>
    </message>
</context>
<context>
    <name>SheetSmartTextMainWidget</name>
    <message>
        <source>Edit text</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Text style</source>
        <translation>Text style</translation>
    </message>
</context>
<context>
    <name>SheetTextMainWidget</name>
    <message>
        <source>Edit text zone by clicking</source>
        <translation>Click the text zone to edit its text.</translation>
    </message>
</context>
<context>
    <name>SheetTextWrapping</name>
    <message>
        <source>Text wrap tab label</source>
        <translation>Text wrap</translation>
    </message>
</context>
<context>
    <name>SheetTextWrappingWidget</name>
    <message>
        <source>WRAPPING_ALPHA</source>
        <translation>Follow the picture's outline</translation>
    </message>
    <message>
        <source>WRAPPING_RECTANGLE</source>
        <translation>Around the box</translation>
    </message>
</context>
<context>
    <name>SheetVerticalPosition</name>
    <message>
        <source>Geometry tab label</source>
        <translation>Geometry</translation>
    </message>
</context>
<context>
    <name>SheetVerticalPositionWidget</name>
    <message>
        <source>Vertical position</source>
        <translation>Vertical position</translation>
    </message>
</context>
<context>
    <name>SheetWidget</name>
    <message>
        <source>Deprecated element !</source>
        <translation>This component is deprecated.</translation>
    </message>
</context>
<context>
    <name>SlideshowDesignPropertyWidget</name>
    <message>
        <source>Background color</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Bottom position</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Comment position</source>
        <translation>Caption position</translation>
    </message>
    <message>
        <source>Comment properties</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Current image description</source>
        <translation>Caption of the current picture</translation>
    </message>
    <message>
        <source>Modify text</source>
        <translation>Edit the text</translation>
    </message>
    <message>
        <source>Top position</source>
        <translation>Top</translation>
    </message>
</context>
<context>
    <name>SlideshowManagerDialog</name>
    <message>
        <source>Slideshow image edition</source>
        <translation>Pictures of the slideshow</translation>
    </message>
</context>
<context>
    <name>SmartTextEditToolBox</name>
    <message>
        <source>Add block</source>
        <translation>Add block</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Language: %1, screen: %2</source>
        <translation>Language: %1, screen: %2</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Only on screen %1</source>
        <translation>Only on screen %1</translation>
    </message>
    <message>
        <source>Own style of the block</source>
        <translation>Own style of the block</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Read more</translation>
    </message>
    <message>
        <source>Remove block</source>
        <translation>Remove block</translation>
    </message>
    <message>
        <source>Share style</source>
        <translation>Share style</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>Text edition</source>
        <translation>Text editing</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Web fonts</source>
        <translation>Web fonts</translation>
    </message>
</context>
<context>
    <name>SmtFontEditorDialog</name>
    <message>
        <source>A font family name holds letters, digits, spaces and hyphens only.</source>
        <translation>A font family name holds letters, digits, spaces and hyphens only.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Family name</translation>
    </message>
    <message>
        <source>Font variants</source>
        <translation>Font variants</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>The project already has this font.</source>
        <translation>The project already has this font.</translation>
    </message>
    <message>
        <source>Web fonts</source>
        <translation>Web fonts</translation>
    </message>
    <message>
        <source>Web fonts of the project</source>
        <translation>Web fonts of the project</translation>
    </message>
</context>
<context>
    <name>SmtMultiLangTextItem</name>
    <message>
        <source>Automatic translation as the project sets it</source>
        <translation>Automatic translation as the project sets it</translation>
    </message>
    <message>
        <source>Always translated automatically</source>
        <translation>Always translated automatically</translation>
    </message>
    <message>
        <source>Never translated automatically</source>
        <translation>Never translated automatically</translation>
    </message>
</context>
<context>
    <name>SmtStyleParagraphToolbar</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Depends on the screen</source>
        <translation>Depends on the screen</translation>
    </message>
    <message>
        <source>Extra bold</source>
        <translation>Extra bold</translation>
    </message>
    <message>
        <source>Extra light</source>
        <translation>Extra light</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Same on all screens</source>
        <translation>Same on all screens</translation>
    </message>
    <message>
        <source>Semi bold</source>
        <translation>Semi bold</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Thin</translation>
    </message>
</context>
<context>
    <name>SmtStyleSelectionToolbar</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>Strike-through</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
</context>
<context>
    <name>SmtTextButton</name>
    <message>
        <source>Edit text</source>
        <translation>Edit text</translation>
    </message>
</context>
<context>
    <name>SocialToolbarSettings</name>
    <message>
        <source>Bottom position</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Right position</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>left position</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>The link &quot;%1&quot; of the social bar to an address of the scheme &quot;%2:&quot; was left out: such an address could run a script or show content that is not the site&apos;s.</source>
        <translation>The link &quot;%1&quot; of the social bar to an address of the scheme &quot;%2:&quot; was left out: such an address could run a script or show content that is not the site&apos;s.</translation>
    </message>
</context>
<context>
    <name>SocialTools2ProjectSheet</name>
    <message>
        <source>Activate social toolbar</source>
        <translation>Show the social bar</translation>
    </message>
    <message>
        <source>Choose items of social bar</source>
        <translation>Networks of the social bar</translation>
    </message>
    <message>
        <source>Description social bar</source>
        <translation>The bar floats beside or below every page. Add, remove or drag the networks to order them; double-click one to edit its link, label, icon and colours.</translation>
    </message>
    <message>
        <source>Disposition</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Settings according screens</source>
        <translation>Settings per screen</translation>
    </message>
</context>
<context>
    <name>StateButtonWidget</name>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Outer border</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient end colour</translation>
    </message>
    <message>
        <source>Picto properties</source>
        <translation>Picture before the label</translation>
    </message>
    <message>
        <source>Secondary Border</source>
        <translation>Inner border</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Underlined</translation>
    </message>
    <message>
        <source>Vector image</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>SwitchLangWidget</name>
    <message>
        <source>Choose a switch lang</source>
        <translation>Choose a language</translation>
    </message>
</context>
<context>
    <name>TemplateSelectorMenu</name>
    <message>
        <source>No layer available</source>
        <translation>No layer available</translation>
    </message>
    <message>
        <source>No layer bottom available</source>
        <translation>No bottom layer available</translation>
    </message>
    <message>
        <source>Remove layer bottom</source>
        <translation>Remove the bottom layer</translation>
    </message>
    <message>
        <source>Remove top layer</source>
        <translation>Remove the top layer</translation>
    </message>
</context>
<context>
    <name>TextComponentEditor</name>
    <message>
        <source>This text is too large to be pasted (%1 KB). Paste at most %2 KB at a time.</source>
        <translation>This text is too large to be pasted (%1 KB). Paste at most %2 KB at a time.</translation>
    </message>
    <message>
        <source>This text is too large to be pasted with its formatting (%1 KB). Paste it as plain text?</source>
        <translation>This text is too large to be pasted with its formatting (%1 KB). Paste it as plain text?</translation>
    </message>
</context>
<context>
    <name>TextComponentToolbar</name>
    <message>
        <source>Customize bg color to easily see text, no influence on published website</source>
        <translation>Background colour while editing, to see the text better (not published)</translation>
    </message>
    <message>
        <source>Inner text margin</source>
        <translation>Inner margin</translation>
    </message>
</context>
<context>
    <name>TextWrappingBox</name>
    <message>
        <source>Text wrapping title box</source>
        <translation>Text wrapping</translation>
    </message>
</context>
<context>
    <name>TextWrappingWidget</name>
    <message>
        <source>Text wrapping description</source>
        <translation>Texts beside this element flow around it instead of passing under or over it.</translation>
    </message>
    <message>
        <source>Text wrapping margin</source>
        <translation>Distance to the text</translation>
    </message>
</context>
<context>
    <name>ThirdPartyApiProjectSheet</name>
    <message>
        <source>Google Analytics</source>
        <translation>Google Analytics</translation>
    </message>
    <message>
        <source>Google analytics code isn't valid !</source>
        <translation>The Google Analytics code is not valid!</translation>
    </message>
    <message>
        <source>Google analytics enabled !</source>
        <translation>Google Analytics on!</translation>
    </message>
    <message>
        <source>google api key infos %1</source>
        <translation>Measure the visits of your site with Google Analytics: type the measurement id of your property (G-XXXXXXXXXX or UA-XXXXXX-XX).
You find it on %1</translation>
    </message>
</context>
<context>
    <name>ThreadWorkerDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TitleCurrentPageWidget</name>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>TrPassWorkerDialog</name>
    <message>
        <source>custom processing</source>
        <translation>Processing the texts to translate…</translation>
    </message>
</context>
<context>
    <name>TrVoAppPreferencesDialog</name>
    <message>
        <source>Image quality</source>
        <translation>Image quality</translation>
    </message>
    <message>
        <source>Set image quality during import in project</source>
        <translation>The quality and size of imported and generated pictures</translation>
    </message>
</context>
<context>
    <name>TrvoUrlDisplayWidget</name>
    <message>
        <source>Ensure you are in the same network (wifi)</source>
        <translation>Your mobile must be on the same network (Wi-Fi)</translation>
    </message>
    <message>
        <source>Internet URL</source>
        <translation>Address on the Internet</translation>
    </message>
    <message>
        <source>No public address of the site is set in the publication settings</source>
        <translation>No public address of the site is set in the publication settings</translation>
    </message>
    <message>
        <source>No valid QrCode, you have to run preview before produce valid URL</source>
        <translation>Start the preview first: the QR code then gives its address.</translation>
    </message>
    <message>
        <source>Open the preview to your local network above to test it on your mobile</source>
        <translation>Open the preview to your local network above to test it on your mobile</translation>
    </message>
    <message>
        <source>Preview URL</source>
        <translation>Preview address</translation>
    </message>
</context>
<context>
    <name>ViewButtonBox</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>WebImageBuildOptions</name>
    <message>
        <source>hight Density Image</source>
        <translation>High-density pictures</translation>
    </message>
</context>
<context>
    <name>WebSynchroWorkerDialog</name>
    <message>
        <source>An error occurred:
%1</source>
        <translation>An error occurred:
%1</translation>
    </message>
    <message>
        <source>Synchro processing</source>
        <translation>Publishing</translation>
    </message>
</context>
<context>
    <name>WidgetFtpPublication</name>
    <message>
        <source>Choose server settings</source>
        <translation>Choose a connection from the wallet</translation>
    </message>
    <message>
        <source>Edit server settings</source>
        <translation>Edit the connection</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Advanced options</translation>
    </message>
    <message>
        <source>Allow a login without encryption when this server refuses TLS</source>
        <translation>Allow a login without encryption when this server refuses TLS</translation>
    </message>
    <message>
        <source>Empty: the stored password is kept</source>
        <translation>Empty: the stored password is kept</translation>
    </message>
    <message>
        <source>Empty: the system's certificate authorities</source>
        <translation>Empty: the system's certificate authorities</translation>
    </message>
    <message>
        <source>Ftp host</source>
        <translation>FTP host</translation>
    </message>
    <message>
        <source>No key store of the system answers, so the password is kept only until the program quits. After that it will be asked again: type it here before you publish.</source>
        <translation>No key store of the system answers, so the password is kept only until the program quits. After that it will be asked again: type it here before you publish.</translation>
    </message>
    <message>
        <source>No key store: kept only until the program quits</source>
        <translation>No key store: kept only until the program quits</translation>
    </message>
    <message>
        <source>No password is stored yet</source>
        <translation>No password is stored yet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Publish files only with no unicode filename</source>
        <translation>Publish file names without accents or special characters</translation>
    </message>
    <message>
        <source>Remote folder</source>
        <translation>Remote folder</translation>
    </message>
    <message>
        <source>The password could not be stored: %1</source>
        <translation>The password could not be stored: %1</translation>
    </message>
    <message>
        <source>Trusted certificate</source>
        <translation>Trusted certificate</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Website Internet adress</source>
        <translation>Address of the site on the Internet</translation>
    </message>
</context>
<context>
    <name>WidgetGeometry</name>
    <message>
        <source>At least %1 px: the smallest size of this component.</source>
        <translation>At least %1 px: the smallest size of this component.</translation>
    </message>
    <message>
        <source>At most %1 px here: the component stays inside the page.</source>
        <translation>At most %1 px here: the component stays inside the page.</translation>
    </message>
    <message>
        <source>H :</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Item size &amp; position</source>
        <translation>Item size &amp; position</translation>
    </message>
    <message>
        <source>L :</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>WidgetLocalPublication</name>
    <message>
        <source>Local publication description</source>
        <translation>The site is written into this folder of your computer, ready to be copied to a server.</translation>
    </message>
    <message>
        <source>Please choose a local folder to publish</source>
        <translation>Choose the folder to publish into</translation>
    </message>
</context>
<context>
    <name>WidgetSetVideoFiles</name>
    <message>
        <source>Add video file</source>
        <translation>Add video file</translation>
    </message>
    <message>
        <source>Video file (%1)</source>
        <translation>Video file (%1)</translation>
    </message>
    <message>
        <source>Video files description</source>
        <translation>Add the files of the video in several formats: each browser plays the first one it can. MP4, WebM, Ogg and 3GP files are played.</translation>
    </message>
</context>
<context>
    <name>WidgetWelcomeMiddle</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Website designer</source>
        <translation>Website designer</translation>
    </message>
</context>
<context>
    <name>WorkingProjectFolderHelper</name>
    <message>
        <source>The working folder %1 cannot be written.</source>
        <translation>The working folder %1 cannot be written.</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be written.
Projects will be kept in %2.</source>
        <translation>The working folder %1 cannot be written.
Projects will be kept in %2.</translation>
    </message>
</context>
<context>
    <name>ZoomWidget</name>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1%</translation>
    </message>
</context>
<context>
    <name>ZqAutoTrProjectSettings</name>
    <message>
        <source>AUTO_TRANSLATE_DISABLED_BY_DEFAULT</source>
        <translation>Automatic translation off by default</translation>
    </message>
    <message>
        <source>AUTO_TRANSLATE_ENABLED_BY_DEFAULT</source>
        <translation>Automatic translation on by default</translation>
    </message>
</context>
<context>
    <name>SheetLink</name>
    <message>
        <source>Link tab label</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>BaseLinkWidget</name>
    <message>
        <source>Open in a new window</source>
        <translation>Open in a new window</translation>
    </message>
</context>
<context>
    <name>EntityLinkMail</name>
    <message>
        <source>Device email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Device phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Device sms</source>
        <translation>Text message</translation>
    </message>
</context>
<context>
    <name>AdvancedLinkDialog</name>
    <message>
        <source>Custom Javascript</source>
        <translation>Custom JavaScript</translation>
    </message>
    <message>
        <source>For advanced users only.
You can execute javascript when this link is clicked.
(Character " is forbidden !)</source>
        <translation>For advanced users only.
You can run JavaScript when this link is clicked.
(The character " is not allowed.)</translation>
    </message>
    <message>
        <source>Search engine optimization</source>
        <translation>Search engine optimization</translation>
    </message>
    <message>
        <source>Do not follow this link (rel=nofollow)</source>
        <translation>Do not follow this link (rel=nofollow)</translation>
    </message>
</context>
<context>
    <name>PageSelectorDialog</name>
    <message>
        <source>title Select a page from your website</source>
        <translation>Select a page of your website</translation>
    </message>
</context>
<context>
    <name>LabelEntityRef</name>
    <message>
        <source>No page selected !</source>
        <translation>No page selected</translation>
    </message>
</context>
<context>
    <name>MailWidget</name>
    <message>
        <source>Type email</source>
        <translation>Type an e-mail address</translation>
    </message>
    <message>
        <source>Type phone number</source>
        <translation>Type a phone number</translation>
    </message>
    <message>
        <source>Valid email !</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Mail is not valid !</source>
        <translation>This e-mail address is not valid</translation>
    </message>
    <message>
        <source>Unknown device: no link on the page. Choose a device.</source>
        <translation>Unknown device: no link on the page. Choose a device.</translation>
    </message>
</context>
<context>
    <name>WWW_Widget</name>
    <message>
        <source>Type internet Url</source>
        <translation>Type a web address</translation>
    </message>
    <message>
        <source>Valid Url !</source>
        <translation>Valid address</translation>
    </message>
    <message>
        <source>Url is not valid !</source>
        <translation>This address is not valid</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>Choose a page</source>
        <translation>Choose a page</translation>
    </message>
</context>
<context>
    <name>LangChooserDialog</name>
    <message>
        <source>Choose a language</source>
        <translation>Choose a language</translation>
    </message>
    <message>
        <source>Automatic translation available</source>
        <translation>Automatic translation available</translation>
    </message>
</context>
<context>
    <name>TrApiModuleSettingsWidget_Deepl</name>
    <message>
        <source>DeepL API key</source>
        <translation>DeepL API key</translation>
    </message>
    <message>
        <source>Price per million characters</source>
        <translation>Price per million characters</translation>
    </message>
    <message>
        <source>Currency of the price</source>
        <translation>Currency of the price</translation>
    </message>
</context>
<context>
    <name>TrApi_Deepl</name>
    <message>
        <source>quota exceeded</source>
        <translation>quota exceeded</translation>
    </message>
    <message>
        <source>the service refused the key</source>
        <translation>the service refused the key</translation>
    </message>
    <message>
        <source>the translation service cannot be reached</source>
        <translation>the translation service cannot be reached</translation>
    </message>
    <message>
        <source>the translation service's answer could not be read</source>
        <translation>the translation service's answer could not be read</translation>
    </message>
</context>
<context>
    <name>TrApiModule_Base</name>
    <message>
        <source>No rate set</source>
        <translation>No rate set</translation>
    </message>
</context>
<context>
    <name>LangItemDialog</name>
    <message>
        <source>Auto translation enabled</source>
        <translation>Automatic translation of this language</translation>
    </message>
</context>
<context>
    <name>WidgetUniqueLang</name>
    <message>
        <source>Site language</source>
        <translation>Site language</translation>
    </message>
    <message>
        <source>Publication folder</source>
        <translation>Publication folder</translation>
    </message>
    <message>
        <source>Auto translation</source>
        <translation>Automatic translation</translation>
    </message>
    <message>
        <source>change Language</source>
        <translation>Change language</translation>
    </message>
</context>
<context>
    <name>MultiLangTableWidget</name>
    <message>
        <source>Translation reference language</source>
        <translation>Translation reference language</translation>
    </message>
    <message>
        <source>Tr Activated</source>
        <translation>Translated</translation>
    </message>
</context>
<context>
    <name>WidgetMultilangEdition</name>
    <message>
        <source>First lang at root</source>
        <translation>First language at the site root</translation>
    </message>
    <message>
        <source>Auto lang redirect</source>
        <translation>Redirect visitors to their language</translation>
    </message>
    <message>
        <source>The site keeps at least one language.</source>
        <translation>The site keeps at least one language.</translation>
    </message>
</context>
<context>
    <name>MultiLangProjectSheet</name>
    <message>
        <source>Website Languages</source>
        <translation>Website languages</translation>
    </message>
    <message>
        <source>You can localize your website</source>
        <translation>You can localize your website</translation>
    </message>
    <message>
        <source>Enabled multilang</source>
        <translation>Multilingual site</translation>
    </message>
    <message>
        <source>required at least 2 langs with multilang mode !</source>
        <translation>A multilingual site needs at least 2 languages.</translation>
    </message>
    <message>
        <source>Iso code already exists in list </source>
        <translation>This language is already in the list</translation>
    </message>
    <message>
        <source>The translation service key could not be stored in the key store: %1</source>
        <translation>The translation service key could not be stored in the key store: %1</translation>
    </message>
</context>
<context>
    <name>AutoTranslationWidget</name>
    <message>
        <source>Auto translation</source>
        <translation>Automatic translation</translation>
    </message>
    <message>
        <source>Auto translation description</source>
        <translation>Translate the texts of the site automatically from its reference language into the other languages.</translation>
    </message>
    <message>
        <source>Enable auto translation</source>
        <translation>Enable automatic translation</translation>
    </message>
    <message>
        <source>Choose reference language</source>
        <translation>Reference language</translation>
    </message>
    <message>
        <source>For each target lang, you have to edit and activate</source>
        <translation>For each target language, edit it in the table above and activate its automatic translation.</translation>
    </message>
    <message>
        <source>Auto translation strategy</source>
        <translation>Texts that follow the project</translation>
    </message>
    <message>
        <source>Translation service</source>
        <translation>Translation service</translation>
    </message>
</context>
<context>
    <name>SendFormV2Props</name>
    <message>
        <source>Form name prefix</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SheetFormCommonCheckBoxAspectWidget</name>
    <message>
        <source>Custom colors</source>
        <translation>Custom colours</translation>
    </message>
    <message>
        <source>Control Principal color</source>
        <translation>Checked colour</translation>
    </message>
    <message>
        <source>Control Secondary color</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>Control Bg color</source>
        <translation>Background colour</translation>
    </message>
</context>
<context>
    <name>SheetFormV2InputMainWidget</name>
    <message>
        <source>Form associated</source>
        <translation>Form this field belongs to</translation>
    </message>
    <message>
        <source>Field is mandatory</source>
        <translation>A value is required</translation>
    </message>
    <message>
        <source>Input max chars</source>
        <translation>Maximum number of characters</translation>
    </message>
    <message>
        <source>Placeholder description</source>
        <translation>Text shown in the empty field</translation>
    </message>
    <message>
        <source>Placeholder content</source>
        <translation>Placeholder text</translation>
    </message>
    <message>
        <source>Label field in mail description</source>
        <translation>Name of this field in the mail sent by the form</translation>
    </message>
    <message>
        <source>Mail field label placeholder</source>
        <translation>Field name in the mail</translation>
    </message>
    <message>
        <source>Php variable name</source>
        <translation>Name of the posted field</translation>
    </message>
    <message>
        <source>Default form in page</source>
        <translation>Page&apos;s first form</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_InputLargeText</name>
    <message>
        <source>FormV2 Large text zone</source>
        <translation>Multi-line text field</translation>
    </message>
    <message>
        <source>Label of my input field</source>
        <translation>Label of my input field</translation>
    </message>
    <message>
        <source>My value placeholder</source>
        <translation>My value placeholder</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_LineEdit</name>
    <message>
        <source>FormV2_LineEdit zone</source>
        <translation>Text field</translation>
    </message>
    <message>
        <source>Label of my input field</source>
        <translation>Label of my input field</translation>
    </message>
    <message>
        <source>My value placeholder</source>
        <translation>My value placeholder</translation>
    </message>
</context>
<context>
    <name>SheetFormV2_LineEditMainWidget</name>
    <message>
        <source>Type of input text field</source>
        <translation>Kind of text</translation>
    </message>
    <message>
        <source>Normal text input</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>Fiel is an Email input</source>
        <translation>E-mail address</translation>
    </message>
    <message>
        <source>Use email as reply to</source>
        <translation>Reply to this address</translation>
    </message>
    <message>
        <source>description use in reply to</source>
        <translation>Replying to the mail the form sends writes to the address the visitor typed here.</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_InputSelect</name>
    <message>
        <source>FormV2 select zone</source>
        <translation>Form drop-down list</translation>
    </message>
    <message>
        <source>Label of my input field</source>
        <translation>My list field</translation>
    </message>
</context>
<context>
    <name>SheetFormV2_InputSelectMainWidget</name>
    <message>
        <source>Default text list placeholder</source>
        <translation>Text shown before a choice, e.g. "Choose a colour"</translation>
    </message>
    <message>
        <source>Fill below list elements in each line</source>
        <translation>List entries, one per line. To post another value than the text shown, write "text|value".</translation>
    </message>
    <message>
        <source>Fill defaut text message</source>
        <translation>Message of the first entry (no value)</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_InputCheckBox</name>
    <message>
        <source>FormV2_CheckBox zone</source>
        <translation>Check box</translation>
    </message>
    <message>
        <source>Label of my input field</source>
        <translation>Label of my input field</translation>
    </message>
    <message>
        <source>My value default</source>
        <translation>My choice</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_InputRadio</name>
    <message>
        <source>FormV2 Radio zone</source>
        <translation>Radio button</translation>
    </message>
    <message>
        <source>Label of my input field</source>
        <translation>Label of my input field</translation>
    </message>
    <message>
        <source>My value default</source>
        <translation>My choice</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_InputSwitch</name>
    <message>
        <source>FormV2 Input switch zone</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Label of my input field</source>
        <translation>Label of my input field</translation>
    </message>
    <message>
        <source>My value default</source>
        <translation>My choice</translation>
    </message>
</context>
<context>
    <name>SheetFormV2_BaseCheckMainWidget</name>
    <message>
        <source>Label input description</source>
        <translation>Text shown next to the box</translation>
    </message>
    <message>
        <source>Checkbox label placeholder</source>
        <translation>Label of the choice</translation>
    </message>
</context>
<context>
    <name>SheetFormV2_InputRadioMainWidget</name>
    <message>
        <source>Group of radio button</source>
        <translation>Radio button group (only one choice per group)</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>Radio group</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>DataItemFormV2_InputUpload</name>
    <message>
        <source>FormV2_InputUpload zone</source>
        <translation>File upload field</translation>
    </message>
</context>
<context>
    <name>SheetFormV2_InputUploadMainWidget</name>
    <message>
        <source>size button</source>
        <translation>Button width</translation>
    </message>
    <message>
        <source>Max upload input</source>
        <translation>Largest file accepted</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>FormV2GenerationObject</name>
    <message>
        <source>The form of the page "%1" cannot be sent: %2</source>
        <translation>The form of the page "%1" cannot be sent: %2</translation>
    </message>
    <message>
        <source>its send settings are missing.</source>
        <translation>its send settings are missing.</translation>
    </message>
    <message>
        <source>its own script is switched off.</source>
        <translation>its own script is switched off.</translation>
    </message>
    <message>
        <source>the form is not on its page.</source>
        <translation>the form is not on its page.</translation>
    </message>
</context>
<context>
    <name>SheetFormV2_InputUploadTextWidget</name>
    <message>
        <source>Button label</source>
        <translation>Button label</translation>
    </message>
    <message>
        <source>Button tooltip</source>
        <translation>Button tooltip</translation>
    </message>
</context>
<context>
    <name>SendPropsFormV2CustomWidget</name>
    <message>
        <source>Custom PHP code send mail description</source>
        <translation>Your own PHP script receives the form's fields, posted as for the standard script, and answers in JSON with "success" and "message".</translation>
    </message>
    <message>
        <source>Edit form php</source>
        <translation>Edit the form's PHP</translation>
    </message>
</context>
<context>
    <name>SendFormV2PropsWidget</name>
    <message>
        <source>Standard send</source>
        <translation>Standard sending</translation>
    </message>
    <message>
        <source>Custom send</source>
        <translation>Custom PHP script</translation>
    </message>
</context>
<context>
    <name>SheetFormMainWidget</name>
    <message>
        <source>Description add fields below</source>
        <translation>Add the form's fields to the page with the buttons below, then place them where they belong.</translation>
    </message>
</context>
<context>
    <name>SheetFormTextWidget</name>
    <message>
        <source>Button label</source>
        <translation>Button label</translation>
    </message>
    <message>
        <source>Button tooltip</source>
        <translation>Button tooltip</translation>
    </message>
    <message>
        <source>Success mail message</source>
        <translation>Message shown once the form is sent</translation>
    </message>
</context>
<context>
    <name>DataItemFormCheckbox</name>
    <message>
        <source>FormCheckbox zone</source>
        <translation>Form check box (classic)</translation>
    </message>
    <message>
        <source>My default checkbox</source>
        <translation>My default check box</translation>
    </message>
</context>
<context>
    <name>DataItemFormLargeTextEdit</name>
    <message>
        <source>FormLargeTextEdit zone</source>
        <translation>Form text area (classic)</translation>
    </message>
</context>
<context>
    <name>DataItemFormLineEdit</name>
    <message>
        <source>FormLineEdit zone</source>
        <translation>Form text field (classic)</translation>
    </message>
</context>
<context>
    <name>DataItemFormListBox</name>
    <message>
        <source>FormListBox zone</source>
        <translation>Form drop-down list (classic)</translation>
    </message>
</context>
<context>
    <name>DataItemFormRadioBox</name>
    <message>
        <source>FormRadioBox zone</source>
        <translation>Form radio button (classic)</translation>
    </message>
    <message>
        <source>My default radio button</source>
        <translation>My default radio button</translation>
    </message>
</context>
<context>
    <name>LinkSendFormCustomWidget</name>
    <message>
        <source>Edit form php</source>
        <translation>Edit the form's PHP</translation>
    </message>
</context>
<context>
    <name>LinkSendFormStandardWidget</name>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Mail object</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>From placeholder</source>
        <translation>Sender address</translation>
    </message>
    <message>
        <source>To placeholder</source>
        <translation>Recipient addresses, separated by ;</translation>
    </message>
    <message>
        <source>Mail subject placeholder</source>
        <translation>Mail subject</translation>
    </message>
</context>
<context>
    <name>LinkSendFormWidget</name>
    <message>
        <source>Choose below form variable available in your page</source>
        <translation>Choose the form fields of the page that the mail carries:</translation>
    </message>
    <message>
        <source>Standard send</source>
        <translation>Standard sending</translation>
    </message>
    <message>
        <source>Custom send</source>
        <translation>Custom sending</translation>
    </message>
    <message>
        <source>Success message</source>
        <translation>Success message</translation>
    </message>
    <message>
        <source>No valid form fields found !</source>
        <translation>No named form field on this page.</translation>
    </message>
</context>
<context>
    <name>SheetFormInputMainWidget</name>
    <message>
        <source>Name input description</source>
        <translation>The name under which the field is sent: lower-case letters, digits and underscores.</translation>
    </message>
    <message>
        <source>Input html name</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Field is mandatory</source>
        <translation>Field is mandatory</translation>
    </message>
    <message>
        <source>Input max chars</source>
        <translation>Maximum number of characters</translation>
    </message>
    <message>
        <source>Label input</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Placeholder content</source>
        <translation>Placeholder text</translation>
    </message>
    <message>
        <source>text properties</source>
        <translation>Text properties</translation>
    </message>
    <message>
        <source>Input is an email</source>
        <translation>The field holds an e-mail address</translation>
    </message>
</context>
<context>
    <name>SheetFormListBoxMainWidget</name>
    <message>
        <source>Fill below list elements in each line</source>
        <translation>List entries, one per line (label|value)</translation>
    </message>
    <message>
        <source>Elem 1 ...</source>
        <translation>Entry 1 ...</translation>
    </message>
</context>
<context>
    <name>ApplicationStartup</name>
    <message>
        <source>The application&apos;s data folder was not found: the texts of the interface and of the sites, and the files that every site needs, are missing. Install the application again. It was looked for in:
%1</source>
        <translation>The application&apos;s data folder was not found: the texts of the interface and of the sites, and the files that every site needs, are missing. Install the application again. It was looked for in:
%1</translation>
    </message>
    <message>
        <source>The application&apos;s data folder %1 lacks %2 of its files: texts of the interface or of the sites, or files that every site needs. Install the application again.
%3</source>
        <translation>The application&apos;s data folder %1 lacks %2 of its files: texts of the interface or of the sites, or files that every site needs. Install the application again.
%3</translation>
    </message>
</context>
<context>
    <name>SitemapGenerationObject</name>
    <message>
        <source>No sitemap was written: the site has no public address, and search engines only read the full addresses of its pages. Enter the site&apos;s public address in the publication settings, or switch the sitemap off.</source>
        <translation>No sitemap was written: the site has no public address, and search engines only read the full addresses of its pages. Enter the site&apos;s public address in the publication settings, or switch the sitemap off.</translation>
    </message>
</context>
<context>
    <name>SynchronizationProjectContext</name>
    <message>
        <source>The file &quot;%1&quot; of the project was left out of the site: %2</source>
        <translation>The file &quot;%1&quot; of the project was left out of the site: %2</translation>
    </message>
    <message>
        <source>The site needs these files of the application&apos;s data folder %1, which are missing: reinstall the application.
%2</source>
        <translation>The site needs these files of the application&apos;s data folder %1, which are missing: reinstall the application.
%2</translation>
    </message>
</context>
<context>
    <name>PicturePlace</name>
    <message>
        <source>the site&apos;s settings</source>
        <translation>the site&apos;s settings</translation>
    </message>
    <message>
        <source>the page &quot;%1&quot;</source>
        <translation>the page &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the component &quot;%1&quot; of the page &quot;%2&quot;</source>
        <translation>the component &quot;%1&quot; of the page &quot;%2&quot;</translation>
    </message>
</context>
</TS>
