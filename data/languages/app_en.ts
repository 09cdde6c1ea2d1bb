<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BasePageTreeWidget</name>
    <message>
        <source>Tooltip advanced actions on pages</source>
        <translation>More actions on pages</translation>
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
    <name>FloatingModeWidget</name>
    <message>
        <source>Floating mode description</source>
        <translation>The element stays at the same place in the browser window while the page scrolls. Choose the corner it keeps.</translation>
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
    <name>GlobalMessageWarningDialog</name>
    <message>
        <source>Trevandi will improve description</source>
        <translation>When you open a project made with an earlier version, Trevandi updates it so that it works with this version, and the earlier version may no longer open it. Keep a copy of your project folders before you open them.</translation>
    </message>
    <message>
        <source>Trevandi will improve title</source>
        <translation>Trevandi updates older projects</translation>
    </message>
    <message>
        <source>Need backup</source>
        <translation>Keep a backup</translation>
    </message>
</context>
<context>
    <name>HtaccessProjectSheet</name>
    <message>
        <source>Sitemap description</source>
        <translation>The sitemap lists the pages of your site for search engines. It is published as sitemap.xml at the root of the site.</translation>
    </message>
</context>
<context>
    <name>MiniEditorToolbar</name>
    <message>
        <source>Tooltip hide/show for this screen</source>
        <translation>Hide or show the selection on this screen width</translation>
    </message>
    <message>
        <source>Tooltip hide/show for this lang</source>
        <translation>Hide or show the selection in this language</translation>
    </message>
</context>
<context>
    <name>PublicationSettingsProjectSheet</name>
    <message>
        <source>Publication description</source>
        <translation>Choose where your site is published: on a web server through FTP, or into a folder of this computer.</translation>
    </message>
</context>
<context>
    <name>QuorMainToolbar</name>
    <message>
        <source>Preview label</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Publish label</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Tooltip Visit WebSit</source>
        <translation>Visit the published site</translation>
    </message>
    <message>
        <source>Visit WebSit label</source>
        <translation>Visit site</translation>
    </message>
</context>
<context>
    <name>RestrictedAccessPageSheet</name>
    <message>
        <source>Restricted access page description label</source>
        <translation>Only the accounts checked below can open this page once they have logged in. Accounts and groups are managed in the project settings.</translation>
    </message>
</context>
<context>
    <name>RestrictedAccessProjectSheet</name>
    <message>
        <source>Restricted access description label</source>
        <translation>Create the accounts and groups allowed into the protected pages of your site, and the texts of the login form. Protected pages need a server that runs PHP.</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>This is a MASTER template, description</source>
        <translation>This is the master template: what you place here appears on every page.</translation>
    </message>
    <message>
        <source>This is a MASTER Bottom template, description</source>
        <translation>This is the bottom master template: what you place here appears at the bottom of every page.</translation>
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
        <source>This is a empty page, description</source>
        <translation>This page is empty: add components from the tool bar.</translation>
    </message>
</context>
<context>
    <name>SettingsPageDialog</name>
    <message>
        <source>Restricted page access description</source>
        <translation>Protect this page with a login</translation>
    </message>
</context>
<context>
    <name>SettingsProjectDialog</name>
    <message>
        <source>Restricted access description</source>
        <translation>Accounts, groups and the login form of protected pages</translation>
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
    <name>SheetVerticalPosition</name>
    <message>
        <source>Geometry tab label</source>
        <translation>Geometry</translation>
    </message>
</context>
<context>
    <name>WidgetLocalPublication</name>
    <message>
        <source>Local publication description</source>
        <translation>The site is written into this folder of your computer, ready to be copied to a server.</translation>
    </message>
</context>
<context>
    <name>AnimationBox</name>
    <message>
        <source>Animation effect title</source>
        <translation>Animation on appearance</translation>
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
    <name>BasePage</name>
    <message>
        <source>Pages category title</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Layers category title</source>
        <translation>Layers</translation>
    </message>
</context>
<context>
    <name>MessageManagerDialog</name>
    <message>
        <source>WebSite messages translation title</source>
        <translation>Translation of the site's messages</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>Empty website title</source>
        <translation>Empty website</translation>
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
    <name>ParallaxWidget</name>
    <message>
        <source>Parallax description</source>
        <translation>The background scrolls more slowly than the page, which gives depth.</translation>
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
    <name>HtmlCodeWidget</name>
    <message>
        <source>Description Video Component HTML code</source>
        <translation>Paste the address of a YouTube, Vimeo or Dailymotion video, or the embed code the video's site gives.</translation>
    </message>
</context>
<context>
    <name>WidgetSetVideoFiles</name>
    <message>
        <source>Video files description</source>
        <translation>Add the files of the video in several formats: each browser plays the first one it can. MP4, WebM, Ogg and 3GP files are played.</translation>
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
    <name>SheetTextMainWidget</name>
    <message>
        <source>Edit text zone by clicking</source>
        <translation>Click the text zone to edit its text.</translation>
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
    <name>LinkDialog</name>
    <message>
        <source>Title link dialog</source>
        <translation>Link</translation>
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
    <name>PropertyModifyCommand</name>
    <message>
        <source>MODIFY_PROPERTIES</source>
        <translation>Change properties</translation>
    </message>
</context>
<context>
    <name>SlideshowDesignPropertyWidget</name>
    <message>
        <source>Current image description</source>
        <translation>Caption of the current picture</translation>
    </message>
</context>
<context>
    <name>SheetGalleryMainWidget</name>
    <message>
        <source>Spacing gallery</source>
        <translation>Spacing</translation>
    </message>
</context>
<context>
    <name>MenuEdition</name>
    <message>
        <source>Convert text zone to smt format</source>
        <translation>Convert to smart text</translation>
    </message>
</context>
<context>
    <name>MenuFile</name>
    <message>
        <source>Force rebuild Text indexation entire website</source>
        <translation>Rebuild the search index of the whole site</translation>
    </message>
</context>
<context>
    <name>ProjectDebugSettings</name>
    <message>
        <source>BIG message : Debug mode is activated</source>
        <translation>Debug mode is on</translation>
    </message>
</context>
<context>
    <name>InternalSearchKeywordsPageSheet</name>
    <message>
        <source>Description Keywords name no lang dependant</source>
        <translation>Keywords of this page for the site search, the same in every language.</translation>
    </message>
</context>
</TS>
