<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context><name>WebMessage:Search</name><message><source>No result found !</source><translation>Aucun résultat (fr)</translation></message></context>
<context><name>WebMessage:Formulary</name><message><source>form successfully sent !</source><translation>Formulaire envoyé (fr)</translation></message></context>
</TS>
