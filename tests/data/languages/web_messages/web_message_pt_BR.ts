<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context><name>WebMessage:Search</name><message><source>No result found !</source><translation>Nenhum resultado (pt_BR)</translation></message></context>
</TS>
