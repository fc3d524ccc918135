<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>tv::checks::CheckTemplate</name>
    <message>
        <source>The file is not a check template.</source>
        <translation>El archivo no es una plantilla de cheque.</translation>
    </message>
</context>
</TS>
