<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ReconcileModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Núm</translation>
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
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Withdrawal</source>
        <translation>Retiro</translation>
    </message>
</context>
<context>
    <name>TfrmAdjustment</name>
    <message>
        <source>Balance Adjustment</source>
        <translation>Ajuste de saldo</translation>
    </message>
    <message>
        <source>A withdrawal of %1 will be added and ticked.</source>
        <translation>Se añadirá y marcará un retiro de %1.</translation>
    </message>
    <message>
        <source>A deposit of %1 will be added and ticked.</source>
        <translation>Se añadirá y marcará un depósito de %1.</translation>
    </message>
    <message>
        <source>&amp;Pay Type:</source>
        <translation>&amp;Tipo de pago:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
</context>
<context>
    <name>tv::reconcile::ui::TfrmReconcile</name>
    <message>
        <source>Reconcile</source>
        <translation>Conciliar</translation>
    </message>
    <message>
        <source>Find in the list</source>
        <translation>Buscar en la lista</translation>
    </message>
    <message>
        <source>Statement &amp;date:</source>
        <translation>&amp;Fecha del extracto:</translation>
    </message>
    <message>
        <source>Statement ending &amp;balance:</source>
        <translation>&amp;Saldo final del extracto:</translation>
    </message>
    <message>
        <source>&amp;Tick All Shown</source>
        <translation>&amp;Marcar todo lo mostrado</translation>
    </message>
    <message>
        <source>&amp;Untick All Shown</source>
        <translation>&amp;Desmarcar todo lo mostrado</translation>
    </message>
    <message>
        <source>&amp;Adjust Balance...</source>
        <translation>&amp;Ajustar saldo...</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep the statement and the ticks for the next visit</source>
        <translation>Guardar el extracto y las marcas para la próxima vez</translation>
    </message>
    <message>
        <source>Clear the ticked transactions and record the reconciliation</source>
        <translation>Compensar las transacciones marcadas y registrar la conciliación</translation>
    </message>
    <message>
        <source>Add a transaction of the difference, payee &quot;Balance Adjustment&quot;</source>
        <translation>Añadir una transacción por la diferencia, beneficiario &quot;Balance Adjustment&quot;</translation>
    </message>
    <message>
        <source>Cleared balance: %1</source>
        <translation>Saldo compensado: %1</translation>
    </message>
    <message>
        <source>Statement balance: %1</source>
        <translation>Saldo del extracto: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Diferencia: %1</translation>
    </message>
    <message>
        <source>withdrawal %1</source>
        <translation>retiro %1</translation>
    </message>
    <message>
        <source>deposit %1</source>
        <translation>depósito %1</translation>
    </message>
    <message>
        <source>Not ticked and equal to the difference: %1</source>
        <translation>Sin marcar e igual a la diferencia: %1</translation>
    </message>
    <message>
        <source>Ticked, and the difference is its amount: %1</source>
        <translation>Marcada, y la diferencia es su importe: %1</translation>
    </message>
    <message>
        <source>Half the difference: entered with the wrong sign? %1</source>
        <translation>La mitad de la diferencia: ¿introducida con el signo cambiado? %1</translation>
    </message>
    <message>
        <source>Two neighbouring digits swapped give the difference: %1</source>
        <translation>Dos cifras vecinas intercambiadas dan la diferencia: %1</translation>
    </message>
    <message>
        <source>The difference divides by 9: two digits of an amount may be swapped.</source>
        <translation>La diferencia es divisible por 9: quizá se intercambiaron dos cifras de un importe.</translation>
    </message>
    <message>
        <source>No single transaction explains the difference.</source>
        <translation>Ninguna transacción sola explica la diferencia.</translation>
    </message>
    <message>
        <source>Keep the statement and the ticks for your next visit?</source>
        <translation>¿Guardar el extracto y las marcas para la próxima vez?</translation>
    </message>
</context>
<context>
    <name>tv::reconcile::ui::TfrmReconciliations</name>
    <message>
        <source>Reconciliations</source>
        <translation>Conciliaciones</translation>
    </message>
    <message>
        <source>Statement Date</source>
        <translation>Fecha del extracto</translation>
    </message>
    <message>
        <source>Ending Balance</source>
        <translation>Saldo final</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>&amp;Undo Last</source>
        <translation>&amp;Deshacer la última</translation>
    </message>
    <message>
        <source>Unclear the transactions the last reconciliation cleared</source>
        <translation>Descompensar las transacciones que compensó la última conciliación</translation>
    </message>
    <message>
        <source>Undo the reconciliation with the statement of %1? Its %2 transactions become uncleared.</source>
        <translation>¿Deshacer la conciliación con el extracto del %1? Sus %2 transacciones quedarán sin compensar.</translation>
    </message>
</context>
</TS>
