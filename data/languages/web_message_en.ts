<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Form successfully sent!</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>This form has no recipient e-mail address.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>The recipient e-mail address of this form is not valid.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>PREVIEW MODE! Publish the site to send forms.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Please fill in the mandatory fields.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Please check the values you entered.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>The form could not be sent. Please try again later.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>This website uses cookies to ensure you get the best experience on our website.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>I understand</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>Learn more</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Welcome, please log in to access this area</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Authentication failed, please try again</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Feature not available</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>No result found!</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Please fill in the search criteria</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Untitled page</translation>
    </message>
</context>
</TS>
