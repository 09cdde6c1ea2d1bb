<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>WebMessage:Formulary</name>
    <message>
        <source>form successfully sent !</source>
        <translation>Formulário enviado com sucesso!</translation>
    </message>
    <message>
        <source>No email in your formulary !</source>
        <translation>Este formulário não tem endereço de e-mail de destino.</translation>
    </message>
    <message>
        <source>Your email is invalid !</source>
        <translation>O endereço de e-mail de destino deste formulário não é válido.</translation>
    </message>
    <message>
        <source>PREVIEW MODE !,You have to publish to send forms !</source>
        <translation>MODO DE PRÉ-VISUALIZAÇÃO! Publique o site para enviar formulários.</translation>
    </message>
    <message>
        <source>please fill in the mandatory fields</source>
        <translation>Preencha os campos obrigatórios.</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>O arquivo é muito grande.</translation>
    </message>
    <message>
        <source>please check the values entered</source>
        <translation>Verifique os valores informados.</translation>
    </message>
    <message>
        <source>form could not be sent, please try again later</source>
        <translation>Não foi possível enviar o formulário. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>WebMessage:CookieBanner</name>
    <message>
        <source>this website use cookie to ensure good experience on our website</source>
        <translation>Este site usa cookies para garantir a melhor experiência em nosso site.</translation>
    </message>
    <message>
        <source>i understand</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>WebMessage:RestrictArea</name>
    <message>
        <source>welcome message</source>
        <translation>Bem-vindo, faça login para acessar esta área</translation>
    </message>
    <message>
        <source>login placeholder</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password placeholder</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>error authentication failed</source>
        <translation>Falha na autenticação, tente novamente</translation>
    </message>
    <message>
        <source>button label</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>feature not avalaible</source>
        <translation>Recurso não disponível</translation>
    </message>
</context>
<context>
    <name>WebMessage:Dialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>WebMessage:Search</name>
    <message>
        <source>Search placeholder</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>No result found !</source>
        <translation>Nenhum resultado encontrado!</translation>
    </message>
    <message>
        <source>Please fill criterias</source>
        <translation>Preencha os critérios de pesquisa</translation>
    </message>
</context>
<context>
    <name>WebMessage:Page</name>
    <message>
        <source>Untitled page</source>
        <translation>Página sem título</translation>
    </message>
</context>
</TS>
