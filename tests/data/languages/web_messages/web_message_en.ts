<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>WebMessage:Search</name><message><source>No result found !</source><translation>Nothing found (en)</translation></message></context>
<context><name>WebMessage:Search</name><message><source>Please fill criterias</source><translation>Fill in the criteria (en)</translation></message></context>
</TS>
