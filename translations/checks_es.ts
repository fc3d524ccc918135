<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>tv::checks::CheckPrinting</name>
    <message>
        <source>The check template has no query named &quot;Data&quot;.</source>
        <translation>La plantilla de cheque no tiene ninguna consulta llamada &quot;Data&quot;.</translation>
    </message>
    <message>
        <source>The check template&apos;s query yields no field &quot;Amount&quot;.</source>
        <translation>La consulta de la plantilla de cheque no da ningún campo &quot;Amount&quot;.</translation>
    </message>
</context>
<context>
    <name>tv::checks::CheckTemplate</name>
    <message>
        <source>The file is not a check template.</source>
        <translation>El archivo no es una plantilla de cheque.</translation>
    </message>
</context>
</TS>
