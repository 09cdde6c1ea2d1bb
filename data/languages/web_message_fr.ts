<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Formulaire envoyé avec succès !</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>Ce formulaire n'a pas d'adresse e-mail de destination.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>L'adresse e-mail de destination de ce formulaire n'est pas valide.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>MODE APERÇU ! Publiez le site pour envoyer les formulaires.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Veuillez remplir les champs obligatoires.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Veuillez vérifier les valeurs saisies.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>Le formulaire n'a pas pu être envoyé. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>Ce site utilise des cookies pour vous garantir la meilleure expérience sur notre site.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>J'ai compris</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Bienvenue, veuillez vous identifier pour accéder à cet espace</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Échec de l'authentification, veuillez réessayer</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Fonctionnalité non disponible</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>Aucun résultat trouvé !</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Veuillez saisir des critères de recherche</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Page sans titre</translation>
    </message>
</context>
</TS>
