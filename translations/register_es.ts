<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccountCommands</name>
    <message>
        <source>Tessavorn - Untitled</source>
        <translation>Tessavorn - Sin título</translation>
    </message>
    <message>
        <source>Edit Password Settings</source>
        <translation>Editar la configuración de la contraseña</translation>
    </message>
</context>
<context>
    <name>BalanceEngine</name>
    <message>
        <source>The bank balance cannot be held: it passes the largest amount.</source>
        <translation>No se puede calcular el saldo bancario: supera el importe máximo.</translation>
    </message>
    <message>
        <source>The balance cannot be held: it passes the largest amount.</source>
        <translation>No se puede calcular el saldo: supera el importe máximo.</translation>
    </message>
</context>
<context>
    <name>ColumnList</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>N.º de cheque</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Payee 2</source>
        <translation>Beneficiario 2</translation>
    </message>
    <message>
        <source>Payee 3</source>
        <translation>Beneficiario 3</translation>
    </message>
    <message>
        <source>Payee 4</source>
        <translation>Beneficiario 4</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Descripción 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Descripción 2</translation>
    </message>
    <message>
        <source>Description 3</source>
        <translation>Descripción 3</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>Nota 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>Nota 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>Nota 3</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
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
        <source>Cleared</source>
        <translation>Conciliado</translation>
    </message>
    <message>
        <source>Clear Time</source>
        <translation>Hora de conciliación</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>CategoryID</source>
        <translation>ID de categoría</translation>
    </message>
    <message>
        <source>SubcategoryID</source>
        <translation>ID de subcategoría</translation>
    </message>
    <message>
        <source>Check No.</source>
        <translation>N.º de cheque</translation>
    </message>
    <message>
        <source>Cleared Time</source>
        <translation>Hora de conciliación</translation>
    </message>
</context>
<context>
    <name>DueReview</name>
    <message>
        <source>Delete selected due items?</source>
        <translation>¿Eliminar las transacciones vencidas seleccionadas?</translation>
    </message>
</context>
<context>
    <name>FilterFile</name>
    <message>
        <source>a line that is not part of a filter</source>
        <translation>una línea que no forma parte de ningún filtro</translation>
    </message>
    <message>
        <source>a filter without a name</source>
        <translation>un filtro sin nombre</translation>
    </message>
    <message>
        <source>the file of saved filters is too large</source>
        <translation>el archivo de filtros guardados es demasiado grande</translation>
    </message>
    <message>
        <source>The saved filter &apos;%1&apos; cannot be used: %2.</source>
        <translation>No se puede usar el filtro guardado &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>the file of saved filters cannot be read</source>
        <translation>el archivo de filtros guardados no se puede leer</translation>
    </message>
</context>
<context>
    <name>InterchangeCommands</name>
    <message>
        <source>Export Checkbook Register File</source>
        <translation>Exportar el archivo del registro</translation>
    </message>
    <message>
        <source>Save Displayed Transactions As</source>
        <translation>Guardar las transacciones mostradas como</translation>
    </message>
    <message>
        <source>Save Transactions As</source>
        <translation>Guardar transacciones como</translation>
    </message>
    <message>
        <source>The transactions could not be saved as the new file &quot;%1&quot;.</source>
        <translation>No se pudieron guardar las transacciones como el archivo nuevo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The imported statement gives its closing balance. Reconcile against it now?</source>
        <translation>El extracto importado da su saldo final. ¿Conciliar con él ahora?</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>Are you sure you want to delete selected transaction?</source>
        <translation>¿Está seguro de que desea eliminar la transacción seleccionada?</translation>
    </message>
</context>
<context>
    <name>MaintenanceCommands</name>
    <message>
        <source>Zip Archive Files (*.zip)</source>
        <translation>Archivos Zip (*.zip)</translation>
    </message>
    <message>
        <source>Backup Database to Compressed File</source>
        <translation>Copia de seguridad de la base de datos en un archivo comprimido</translation>
    </message>
    <message>
        <source>Restore Database from Compressed Backup File</source>
        <translation>Restaurar la base de datos desde una copia de seguridad comprimida</translation>
    </message>
    <message>
        <source>Repair Database Files</source>
        <translation>Reparar los archivos de la base de datos</translation>
    </message>
    <message>
        <source>Backup Tessavorn Data To File</source>
        <translation>Copia de seguridad de los datos de Tessavorn en un archivo</translation>
    </message>
    <message>
        <source>Backing Up Database</source>
        <translation>Haciendo copia de seguridad de la base de datos</translation>
    </message>
    <message>
        <source>Restoring will overwrite your entire database with your backup Database.  Continue?</source>
        <translation>Restaurar sobrescribirá toda su base de datos con la copia de seguridad.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Restore Database From File</source>
        <translation>Restaurar base de datos desde archivo</translation>
    </message>
    <message>
        <source>Restoring Database</source>
        <translation>Restaurando la base de datos</translation>
    </message>
    <message>
        <source>Finished restoring database.</source>
        <translation>Restauración de la base de datos terminada.</translation>
    </message>
    <message>
        <source>Database is missing in %1</source>
        <translation>Falta la base de datos en %1</translation>
    </message>
    <message>
        <source>Repairing Database</source>
        <translation>Reparando la base de datos</translation>
    </message>
    <message>
        <source>Do you want to run Automatic Backup?</source>
        <translation>¿Desea ejecutar la copia de seguridad automática?</translation>
    </message>
    <message>
        <source>Error: Tessavorn Automatic Backup %1 is not accessible.</source>
        <translation>Error: la copia de seguridad automática de Tessavorn %1 no es accesible.</translation>
    </message>
    <message>
        <source>Automatic Database Backup</source>
        <translation>Copia de seguridad automática de la base de datos</translation>
    </message>
</context>
<context>
    <name>Periphery</name>
    <message>
        <source>Tessavorn Help</source>
        <translation>Ayuda de Tessavorn</translation>
    </message>
    <message>
        <source>About Tessavorn</source>
        <translation>Acerca de Tessavorn</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tessavorn&lt;/h3&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A checkbook register.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessavorn&lt;/h3&gt;&lt;p&gt;Versión %1&lt;/p&gt;&lt;p&gt;Un registro de chequera.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>There is a problem executing Calculator.</source>
        <translation>Hay un problema al ejecutar la Calculadora.</translation>
    </message>
    <message>
        <source>Use Add/Remove Programs in Control Panel to Install it.</source>
        <translation>Use Agregar o quitar programas en el Panel de control para instalarla.</translation>
    </message>
</context>
<context>
    <name>PostingPass</name>
    <message>
        <source>Posting due transactions</source>
        <translation>Registrando las transacciones vencidas</translation>
    </message>
</context>
<context>
    <name>RefreshRegister</name>
    <message>
        <source>Beginning %1</source>
        <translation>Inicial %1</translation>
    </message>
    <message>
        <source>Actual %1</source>
        <translation>Actual %1</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>Filter is %1</source>
        <translation>Filtro: %1</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Sin filtro</translation>
    </message>
</context>
<context>
    <name>RegisterFilter</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Check No.</source>
        <translation>N.º de cheque</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Cleared Date</source>
        <translation>Fecha de conciliación</translation>
    </message>
    <message>
        <source>Cleared Time</source>
        <translation>Hora de conciliación</translation>
    </message>
    <message>
        <source>The filter names an unknown field &apos;%1&apos;.</source>
        <translation>El filtro nombra un campo desconocido: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The condition on %1 cannot be read: %2</source>
        <translation>No se puede leer la condición de %1: %2</translation>
    </message>
</context>
<context>
    <name>Reoccur</name>
    <message>
        <source>Next Date</source>
        <translation>Próxima fecha</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Days Before</source>
        <translation>Días antes</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>ReoccurEditor</name>
    <message>
        <source>&apos;Next Date&apos; cannot be set to a past date.</source>
        <translation>La &apos;Próxima fecha&apos; no puede ser una fecha pasada.</translation>
    </message>
    <message>
        <source>A &apos;Next Date&apos; is required.</source>
        <translation>Se requiere una &apos;Próxima fecha&apos;.</translation>
    </message>
    <message>
        <source>A Payee is required.</source>
        <translation>Se requiere un beneficiario.</translation>
    </message>
    <message>
        <source>A File is required.</source>
        <translation>Se requiere un archivo.</translation>
    </message>
    <message>
        <source>A &apos;Repeat&apos; from the list is required.</source>
        <translation>Se requiere una &apos;Repetición&apos; de la lista.</translation>
    </message>
</context>
<context>
    <name>RepeatRule</name>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>15 Days</source>
        <translation>15 días</translation>
    </message>
    <message>
        <source>28 Days</source>
        <translation>28 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Bimonthly</source>
        <translation>Bimestral</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Monthly Week 1</source>
        <translation>Mensual, semana 1</translation>
    </message>
    <message>
        <source>Monthly Week 2</source>
        <translation>Mensual, semana 2</translation>
    </message>
    <message>
        <source>Monthly Week 3</source>
        <translation>Mensual, semana 3</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliada</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Beginning Balance: </source>
        <translation>Saldo inicial: </translation>
    </message>
    <message>
        <source>Actual Amount:</source>
        <translation>Importe real:</translation>
    </message>
    <message>
        <source>Bank Amount:</source>
        <translation>Importe en el banco:</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>All Payees</source>
        <translation>Todos los beneficiarios</translation>
    </message>
    <message>
        <source>All Memos</source>
        <translation>Todos los memos</translation>
    </message>
    <message>
        <source>All Categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <source>All Subcategories</source>
        <translation>Todas las subcategorías</translation>
    </message>
    <message>
        <source>Both Tax and No Tax</source>
        <translation>Con y sin impuesto</translation>
    </message>
    <message>
        <source>Only Tax</source>
        <translation>Solo con impuesto</translation>
    </message>
    <message>
        <source>Only No Tax</source>
        <translation>Solo sin impuesto</translation>
    </message>
    <message>
        <source>Both Cleared and Uncleared</source>
        <translation>Conciliadas y no conciliadas</translation>
    </message>
    <message>
        <source>Only Cleared</source>
        <translation>Solo conciliadas</translation>
    </message>
    <message>
        <source>Only Uncleared</source>
        <translation>Solo no conciliadas</translation>
    </message>
    <message>
        <source>Both Income and Expense</source>
        <translation>Ingresos y gastos</translation>
    </message>
    <message>
        <source>Only Income</source>
        <translation>Solo ingresos</translation>
    </message>
    <message>
        <source>Only Expense</source>
        <translation>Solo gastos</translation>
    </message>
    <message>
        <source>Totals Only</source>
        <translation>Solo totales</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Category Report</source>
        <translation>Informe por categoría</translation>
    </message>
    <message>
        <source>Checkbook Register Report</source>
        <translation>Informe del registro de la chequera</translation>
    </message>
    <message>
        <source>Memo Report</source>
        <translation>Informe por memo</translation>
    </message>
    <message>
        <source>Payee Report</source>
        <translation>Informe por beneficiario</translation>
    </message>
    <message>
        <source>Subcategory Report</source>
        <translation>Informe por subcategoría</translation>
    </message>
    <message>
        <source>Category Totals Report</source>
        <translation>Informe de totales por categoría</translation>
    </message>
    <message>
        <source>Category Report - Income</source>
        <translation>Informe por categoría - Ingresos</translation>
    </message>
    <message>
        <source>Category Report - Expenses</source>
        <translation>Informe por categoría - Gastos</translation>
    </message>
    <message>
        <source>Category Report - Income and Expenses</source>
        <translation>Informe por categoría - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Category Summary Report</source>
        <translation>Informe resumido por categoría</translation>
    </message>
    <message>
        <source>Category Summary Report - Expenses</source>
        <translation>Informe resumido por categoría - Gastos</translation>
    </message>
    <message>
        <source>Category Summary Report - Income and Expenses</source>
        <translation>Informe resumido por categoría - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Category Detail Report</source>
        <translation>Informe detallado por categoría</translation>
    </message>
    <message>
        <source>Subcategory Totals Report</source>
        <translation>Informe de totales por subcategoría</translation>
    </message>
    <message>
        <source>Subcategory Report - Income</source>
        <translation>Informe por subcategoría - Ingresos</translation>
    </message>
    <message>
        <source>Subcategory Report - Expenses</source>
        <translation>Informe por subcategoría - Gastos</translation>
    </message>
    <message>
        <source>Subcategory Report - Income and Expenses</source>
        <translation>Informe por subcategoría - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Subcategory Summary Report</source>
        <translation>Informe resumido por subcategoría</translation>
    </message>
    <message>
        <source>Subcategory Summary Report - Expenses</source>
        <translation>Informe resumido por subcategoría - Gastos</translation>
    </message>
    <message>
        <source>Subcategory Summary Report - Income and Expenses</source>
        <translation>Informe resumido por subcategoría - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Subcategory Detail Report</source>
        <translation>Informe detallado por subcategoría</translation>
    </message>
    <message>
        <source>Payee Totals Report</source>
        <translation>Informe de totales por beneficiario</translation>
    </message>
    <message>
        <source>Payee Totals Report - Income</source>
        <translation>Informe de totales por beneficiario - Ingresos</translation>
    </message>
    <message>
        <source>Payee Totals Report - Expenses</source>
        <translation>Informe de totales por beneficiario - Gastos</translation>
    </message>
    <message>
        <source>Payee Totals Report - Income and Expenses</source>
        <translation>Informe de totales por beneficiario - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Payee Summary Report</source>
        <translation>Informe resumido por beneficiario</translation>
    </message>
    <message>
        <source>Payee Summary Report - Income</source>
        <translation>Informe resumido por beneficiario - Ingresos</translation>
    </message>
    <message>
        <source>Payee Summary Report - Expenses</source>
        <translation>Informe resumido por beneficiario - Gastos</translation>
    </message>
    <message>
        <source>Payee Summary Report - Income and Expenses</source>
        <translation>Informe resumido por beneficiario - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Payee Detail Report</source>
        <translation>Informe detallado por beneficiario</translation>
    </message>
    <message>
        <source>Payee Detail Report - Income</source>
        <translation>Informe detallado por beneficiario - Ingresos</translation>
    </message>
    <message>
        <source>Payee Detail Report - Expenses</source>
        <translation>Informe detallado por beneficiario - Gastos</translation>
    </message>
    <message>
        <source>Payee Detail Report - Income and Expenses</source>
        <translation>Informe detallado por beneficiario - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Memo Totals Report</source>
        <translation>Informe de totales por memo</translation>
    </message>
    <message>
        <source>Memo Totals Report - Income</source>
        <translation>Informe de totales por memo - Ingresos</translation>
    </message>
    <message>
        <source>Memo Totals Report - Expenses</source>
        <translation>Informe de totales por memo - Gastos</translation>
    </message>
    <message>
        <source>Memo Totals Report - Income and Expenses</source>
        <translation>Informe de totales por memo - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Memo Summary Report</source>
        <translation>Informe resumido por memo</translation>
    </message>
    <message>
        <source>Memo Summary Report - Income</source>
        <translation>Informe resumido por memo - Ingresos</translation>
    </message>
    <message>
        <source>Memo Summary Report - Expenses</source>
        <translation>Informe resumido por memo - Gastos</translation>
    </message>
    <message>
        <source>Memo Summary Report - Income and Expenses</source>
        <translation>Informe resumido por memo - Ingresos y gastos</translation>
    </message>
    <message>
        <source>Memo Detail Report</source>
        <translation>Informe detallado por memo</translation>
    </message>
    <message>
        <source>Memo Detail Report - Income</source>
        <translation>Informe detallado por memo - Ingresos</translation>
    </message>
    <message>
        <source>Memo Detail Report - Expenses</source>
        <translation>Informe detallado por memo - Gastos</translation>
    </message>
    <message>
        <source>Memo Detail Report - Income and Expenses</source>
        <translation>Informe detallado por memo - Ingresos y gastos</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Payee: %1</source>
        <translation>Beneficiario: %1</translation>
    </message>
    <message>
        <source>Memo: %1</source>
        <translation>Memo: %1</translation>
    </message>
    <message>
        <source>Subcategory: %1</source>
        <translation>Subcategoría: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>Cleared Status: %1</source>
        <translation>Estado de conciliación: %1</translation>
    </message>
    <message>
        <source>Tax: %1</source>
        <translation>Impuesto: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Date Range: %1 to %2</source>
        <translation>Periodo: %1 a %2</translation>
    </message>
    <message>
        <source>No records to preview.</source>
        <translation>No hay registros para la vista previa.</translation>
    </message>
</context>
<context>
    <name>ScheduleCommands</name>
    <message>
        <source>View Due Transactions</source>
        <translation>Ver las transacciones vencidas</translation>
    </message>
    <message>
        <source>Reoccurring Transactions</source>
        <translation>Transacciones periódicas</translation>
    </message>
</context>
<context>
    <name>ScheduleGridModel</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>SettingsController</name>
    <message>
        <source>The Spanish translation could not be loaded.</source>
        <translation>No se pudo cargar la traducción al español.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
</context>
<context>
    <name>SortOrder</name>
    <message>
        <source>%1= Ascending</source>
        <translation>%1= Ascendente</translation>
    </message>
    <message>
        <source>%1= Descending</source>
        <translation>%1= Descendente</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Check No.</source>
        <translation>N.º de cheque</translation>
    </message>
    <message>
        <source>Cleared Date</source>
        <translation>Fecha de conciliación</translation>
    </message>
    <message>
        <source>Cleared Time</source>
        <translation>Hora de conciliación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Filter Name</source>
        <translation>Nombre del filtro</translation>
    </message>
    <message>
        <source>Name of Filter?</source>
        <translation>¿Nombre del filtro?</translation>
    </message>
    <message>
        <source>The filter could not be saved in %1.</source>
        <translation>No se pudo guardar el filtro en %1.</translation>
    </message>
    <message>
        <source>You do not have any saved filters.</source>
        <translation>No tiene ningún filtro guardado.</translation>
    </message>
    <message>
        <source>The saved filters could not be changed in %1.</source>
        <translation>No se pudieron cambiar los filtros guardados en %1.</translation>
    </message>
</context>
<context>
    <name>tv::RegisterModel</name>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
</context>
<context>
    <name>tv::reports::ui::TfrmReports</name>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>&amp;Payee:</source>
        <translation>&amp;Beneficiario:</translation>
    </message>
    <message>
        <source>&amp;Memo:</source>
        <translation>&amp;Memo:</translation>
    </message>
    <message>
        <source>&amp;Cleared:</source>
        <translation>&amp;Conciliadas:</translation>
    </message>
    <message>
        <source>&amp;Tax:</source>
        <translation>&amp;Impuesto:</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>C&amp;ategoría:</translation>
    </message>
    <message>
        <source>&amp;Subcategory:</source>
        <translation>&amp;Subcategoría:</translation>
    </message>
    <message>
        <source>Income &amp;or Expense:</source>
        <translation>Ingreso &amp;o gasto:</translation>
    </message>
    <message>
        <source>&amp;Information:</source>
        <translation>&amp;Información:</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>Mo&amp;strar:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Report Wizard</source>
        <translation>Asistente de informes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Choose a report type and click Next</source>
        <translation>Elija un tipo de informe y pulse Siguiente</translation>
    </message>
    <message>
        <source>&amp;Begin Date:</source>
        <translation>Fecha de &amp;inicio:</translation>
    </message>
    <message>
        <source>&amp;End Date:</source>
        <translation>Fecha de &amp;fin:</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Informe: %1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>tv::ui::FindModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Check No.</source>
        <translation>N.º de cheque</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliado</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmDue</name>
    <message>
        <source>Due Transactions in file: %1</source>
        <translation>Transacciones vencidas en el archivo: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unreviewed</source>
        <translation>No revisadas</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Revisadas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todas</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todas</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar las seleccionadas</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmFilter</name>
    <message>
        <source>Match all conditions</source>
        <translation>Cumplir todas las condiciones</translation>
    </message>
    <message>
        <source>Match any condition</source>
        <translation>Cumplir alguna condición</translation>
    </message>
    <message>
        <source>Filter Register</source>
        <translation>Filtrar el registro</translation>
    </message>
    <message>
        <source>Matches the start of the field, in any letter case.
Join choices with &quot;or&quot; and requirements with &quot;and&quot;; &quot;null&quot; means empty;
% stands for any text and _ for one character;
&lt;, &lt;=, &gt;, &gt;= and = compare: &gt;100, &gt;=2024-01-01 and &lt;=2024-01-31, &lt;14:30.
Dates are written yyyy-mm-dd (or as you type them), times hh:mm, Expense and Printed Yes or No.</source>
        <translation>Coincide con el comienzo del campo, sin distinguir mayúsculas de minúsculas.
Una las alternativas con &quot;or&quot; y los requisitos con &quot;and&quot;; &quot;null&quot; significa vacío;
% representa cualquier texto y _ un solo carácter;
&lt;, &lt;=, &gt;, &gt;= y = comparan: &gt;100, &gt;=2024-01-01 and &lt;=2024-01-31, &lt;14:30.
Las fechas se escriben aaaa-mm-dd (o como usted las teclea), las horas hh:mm, Gasto e Impreso Yes o No.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmFind</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Uncleared</source>
        <translation>No conciliadas</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Conciliadas</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmMain</name>
    <message>
        <source>Tessavorn %1. Updates arrive through your system&apos;s software updates.</source>
        <translation>Tessavorn %1. Las actualizaciones llegan con las actualizaciones de software de su sistema.</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmReoccur</name>
    <message>
        <source>Add Reoccurring Transaction</source>
        <translation>Agregar transacción periódica</translation>
    </message>
    <message>
        <source>Edit Reoccurring Transaction</source>
        <translation>Editar transacción periódica</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next Date</source>
        <translation>Próxima fecha</translation>
    </message>
    <message>
        <source>An amount cannot be negative. Choose Expense or Income for its direction.</source>
        <translation>Un importe no puede ser negativo. Elija Gasto o Ingreso para indicar su sentido.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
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
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Days Before</source>
        <translation>Días antes</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmReoccurList</name>
    <message>
        <source>Reoccurring Transactions for %1</source>
        <translation>Transacciones periódicas de %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected reoccurring transaction?</source>
        <translation>¿Está seguro de que desea eliminar la transacción periódica seleccionada?</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmSelectFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Seleccionar filtro</translation>
    </message>
    <message>
        <source>Delete selected filter?</source>
        <translation>¿Eliminar el filtro seleccionado?</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmSettings</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Column Visible/Order</source>
        <translation>Columnas visibles/orden</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Specific Printer</source>
        <translation>Impresora específica</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Autocompletar</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Selected Row Color</source>
        <translation>Color de la fila seleccionada</translation>
    </message>
    <message>
        <source>Income Text Color</source>
        <translation>Color del texto de los ingresos</translation>
    </message>
    <message>
        <source>Expense Text Color</source>
        <translation>Color del texto de los gastos</translation>
    </message>
    <message>
        <source>Negative Balance Text Color</source>
        <translation>Color del texto de los saldos negativos</translation>
    </message>
    <message>
        <source>Tag Row Color</source>
        <translation>Color de las filas marcadas</translation>
    </message>
    <message>
        <source>Tag Text Color</source>
        <translation>Color del texto de las filas marcadas</translation>
    </message>
    <message>
        <source>Alternating Row Color</source>
        <translation>Color de las filas alternas</translation>
    </message>
    <message>
        <source>Grid Background Color</source>
        <translation>Color de fondo de la cuadrícula</translation>
    </message>
    <message>
        <source>Uncleared Row Color</source>
        <translation>Color de las filas no conciliadas</translation>
    </message>
    <message>
        <source>Prompt on New Pay Type</source>
        <translation>Preguntar al agregar un tipo de pago nuevo</translation>
    </message>
    <message>
        <source>Prompt on New Payee</source>
        <translation>Preguntar al agregar un beneficiario nuevo</translation>
    </message>
    <message>
        <source>Prompt on New Memo</source>
        <translation>Preguntar al agregar un memo nuevo</translation>
    </message>
    <message>
        <source>Prompt on New Category</source>
        <translation>Preguntar al agregar una categoría nueva</translation>
    </message>
    <message>
        <source>Prompt on New Subcategory</source>
        <translation>Preguntar al agregar una subcategoría nueva</translation>
    </message>
    <message>
        <source>Show Indicator</source>
        <translation>Mostrar indicador</translation>
    </message>
    <message>
        <source>Automatic Backup on Program Close</source>
        <translation>Copia de seguridad automática al cerrar el programa</translation>
    </message>
    <message>
        <source>Prompt on Automatic Backup</source>
        <translation>Preguntar antes de la copia de seguridad automática</translation>
    </message>
    <message>
        <source>Add Due Transactions without Prompt</source>
        <translation>Agregar las transacciones vencidas sin preguntar</translation>
    </message>
    <message>
        <source>Autofill Memo from previously used Payee</source>
        <translation>Autocompletar el memo con el último usado para el beneficiario</translation>
    </message>
    <message>
        <source>Autofill Amount from previously used Payee</source>
        <translation>Autocompletar el importe con el último usado para el beneficiario</translation>
    </message>
    <message>
        <source>Next Check No based on Latest Date</source>
        <translation>Siguiente número de cheque según la fecha más reciente</translation>
    </message>
    <message>
        <source>Allow Title button click to set Sort</source>
        <translation>Permitir ordenar con un clic en el título de una columna</translation>
    </message>
    <message>
        <source>Do not show a Bank Running Total when Cleared Date is not set</source>
        <translation>No mostrar el saldo bancario acumulado si falta la fecha de conciliación</translation>
    </message>
    <message>
        <source>Only calculate Balances for Unhidden Transactions when Filtered</source>
        <translation>Con un filtro activo, calcular los saldos solo de las transacciones visibles</translation>
    </message>
    <message>
        <source>Register Grid Proportional Column Size</source>
        <translation>Ancho proporcional de las columnas del registro</translation>
    </message>
    <message>
        <source>No theme (close and reopen app to take effect)</source>
        <translation>Sin tema (cierre y vuelva a abrir el programa para aplicarlo)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Tessavorn keeps your accounts on this computer only. It sends nothing about you or your data anywhere.</source>
        <translation>Tessavorn guarda sus cuentas solo en este equipo. No envía nada sobre usted ni sobre sus datos a ningún lugar.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Default Printer: %1</source>
        <translation>Impresora predeterminada: %1</translation>
    </message>
    <message>
        <source>Use Default Printer</source>
        <translation>Usar la impresora predeterminada</translation>
    </message>
    <message>
        <source>Character after Word Amount</source>
        <translation>Carácter tras el importe en letras</translation>
    </message>
    <message>
        <source>Asterisks</source>
        <translation>Asteriscos</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Transaction Order Top to Bottom</source>
        <translation>Orden de las transacciones, de arriba abajo</translation>
    </message>
    <message>
        <source>Transaction Order Bottom to Top</source>
        <translation>Orden de las transacciones, de abajo arriba</translation>
    </message>
    <message>
        <source>Transaction Date/Time</source>
        <translation>Fecha/hora de la transacción</translation>
    </message>
    <message>
        <source>Cleared Date/Time</source>
        <translation>Fecha/hora de conciliación</translation>
    </message>
    <message>
        <source>Calculate Balance Totals:</source>
        <translation>Calcular los saldos:</translation>
    </message>
    <message>
        <source>Calculate Bank Totals:</source>
        <translation>Calcular los saldos bancarios:</translation>
    </message>
    <message>
        <source>Close and reopen Tessavorn to see the default column changes take effect.</source>
        <translation>Cierre y vuelva a abrir Tessavorn para ver aplicadas las columnas predeterminadas.</translation>
    </message>
</context>
<context>
    <name>tv::ui::TfrmSort</name>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Available Fields</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Add Field to Sort Order</source>
        <translation>Agregar el campo al orden</translation>
    </message>
    <message>
        <source>Remove Field from Sort Order</source>
        <translation>Quitar el campo del orden</translation>
    </message>
    <message>
        <source>Move Field Up in Sort Order List</source>
        <translation>Subir el campo en el orden</translation>
    </message>
    <message>
        <source>Move Field Down in Sort Order List</source>
        <translation>Bajar el campo en el orden</translation>
    </message>
</context>
</TS>
