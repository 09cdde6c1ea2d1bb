<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Formular erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>Dieses Formular hat keine Empfänger-E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>Die Empfänger-E-Mail-Adresse dieses Formulars ist ungültig.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>VORSCHAUMODUS! Veröffentlichen Sie die Website, um Formulare zu senden.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Bitte füllen Sie die Pflichtfelder aus.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Bitte überprüfen Sie Ihre Eingaben.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>Das Formular konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>Diese Website verwendet Cookies, um Ihnen das beste Erlebnis auf unserer Website zu bieten.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Willkommen, bitte melden Sie sich an, um diesen Bereich zu betreten</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Anmeldung fehlgeschlagen, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>Kein Ergebnis gefunden!</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Bitte geben Sie Suchkriterien ein</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Unbenannte Seite</translation>
    </message>
</context>
</TS>
