<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Formulier succesvol verzonden!</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>Dit formulier heeft geen e-mailadres van de ontvanger.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>Het e-mailadres van de ontvanger van dit formulier is ongeldig.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>VOORBEELDMODUS! Publiceer de site om formulieren te verzenden.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Vul de verplichte velden in.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Het bestand is te groot.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Controleer de ingevoerde waarden.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>Het formulier kon niet worden verzonden. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>Deze website gebruikt cookies om u de beste ervaring op onze website te bieden.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>Ik begrijp het</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Welkom, log in om deze omgeving te openen</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Authenticatie mislukt, probeer het opnieuw</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Functie niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>Geen resultaat gevonden!</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Vul zoekcriteria in</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Pagina zonder titel</translation>
    </message>
</context>
</TS>
