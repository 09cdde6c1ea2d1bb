<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context><name>WebMessage:Search</name><message><source>No result found !</source><translation>Nenhum resultado (pt_PT)</translation></message></context>
</TS>
