<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Modulo inviato con successo!</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>Questo modulo non ha un indirizzo e-mail di destinazione.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>L'indirizzo e-mail di destinazione di questo modulo non è valido.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>MODALITÀ ANTEPRIMA! Pubblica il sito per inviare i moduli.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Compila i campi obbligatori.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Controlla i valori inseriti.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>Impossibile inviare il modulo. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>Questo sito utilizza i cookie per garantirti la migliore esperienza sul nostro sito.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Benvenuto, effettua l'accesso per entrare in quest'area</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Autenticazione non riuscita, riprova</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Funzionalità non disponibile</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>Nessun risultato trovato!</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Inserisci dei criteri di ricerca</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Pagina senza titolo</translation>
    </message>
</context>
</TS>
