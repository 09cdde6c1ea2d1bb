<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Formularz został wysłany!</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>Ten formularz nie ma adresu e-mail odbiorcy.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>Adres e-mail odbiorcy tego formularza jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>TRYB PODGLĄDU! Opublikuj witrynę, aby wysyłać formularze.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Wypełnij wymagane pola.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>Plik jest za duży.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Sprawdź wprowadzone wartości.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>Nie udało się wysłać formularza. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>Ta strona używa plików cookie, aby zapewnić najlepsze wrażenia z korzystania z naszej strony.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Witamy, zaloguj się, aby uzyskać dostęp do tej strefy</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Uwierzytelnianie nie powiodło się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Funkcja niedostępna</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>Nie znaleziono wyników!</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Wprowadź kryteria wyszukiwania</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Strona bez tytułu</translation>
    </message>
</context>
</TS>
