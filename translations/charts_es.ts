<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Charts</name>
    <message>
        <source>(No Payee)</source>
        <translation>(Sin beneficiario)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>(No Subcategory)</source>
        <translation>(Sin subcategoría)</translation>
    </message>
    <message>
        <source>(No Category)</source>
        <translation>(Sin categoría)</translation>
    </message>
</context>
<context>
    <name>tv::charts::ui::TfrmChart</name>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Balance Over Time</source>
        <translation>Saldo a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Spending by Category</source>
        <translation>Gastos por categoría</translation>
    </message>
    <message>
        <source>Income and Expense by Month</source>
        <translation>Ingresos y gastos por mes</translation>
    </message>
    <message>
        <source>Payees Ranked</source>
        <translation>Clasificación de beneficiarios</translation>
    </message>
    <message>
        <source>&amp;All dates</source>
        <translation>&amp;Todas las fechas</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Pie</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Top </source>
        <translation>Primeros </translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back to every category</source>
        <translation>Volver a todas las categorías</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Todas las fechas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Balance Over Time, %1</source>
        <translation>Saldo a lo largo del tiempo, %1</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Spending in %1, %2: %3</source>
        <translation>Gastos en %1, %2: %3</translation>
    </message>
    <message>
        <source>Spending by Category, %1: %2</source>
        <translation>Gastos por categoría, %1: %2</translation>
    </message>
    <message>
        <source>Income and Expense by Month, %1</source>
        <translation>Ingresos y gastos por mes, %1</translation>
    </message>
    <message>
        <source>Payees Ranked by Income, %1</source>
        <translation>Beneficiarios por ingresos, %1</translation>
    </message>
    <message>
        <source>Payees Ranked by Expense, %1</source>
        <translation>Beneficiarios por gastos, %1</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;SVG Image (*.svg);;PDF Document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The chart could not be saved to %1.
%2</source>
        <translation>No se pudo guardar el gráfico en %1.
%2</translation>
    </message>
</context>
</TS>
