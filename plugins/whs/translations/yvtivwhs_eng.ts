<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>YVWhsAlertAdd</name>
    <message>
        <source>Add Warehouse Alarm Rule</source>
        <translation>Add Warehouse Alarm Rule</translation>
    </message>
    <message>
        <source>Edit Warehouse Alarm Rule</source>
        <translation>Edit Warehouse Alarm Rule</translation>
    </message>
    <message>
        <source>An alert has been added successfully.</source>
        <translation>An alert has been added successfully.</translation>
    </message>
    <message>
        <source>An alert has been edited successfully.</source>
        <translation>An alert has been edited successfully.</translation>
    </message>
    <message>
        <source>whs No</source>
        <translation>whs No</translation>
    </message>
    <message>
        <source>whs Name</source>
        <translation>whs Name</translation>
    </message>
    <message>
        <source>entity No</source>
        <translation>entity No</translation>
    </message>
    <message>
        <source>entity Name</source>
        <translation>entity Name</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Please select a warehouse.</source>
        <translation>Please select a warehouse.</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Please select material of the warehouse.</source>
        <translation>Please select material of the warehouse.</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>Alarm High</translation>
    </message>
    <message>
        <source>Please input alarm high of the warehouse.</source>
        <translation>Please input alarm high of the warehouse.</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>Alarm Low</translation>
    </message>
    <message>
        <source>Please input alarm low of the warehouse.</source>
        <translation>Please input alarm low of the warehouse.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the warehouse alarm rule.</source>
        <translation>Please input remark of the warehouse alarm rule.</translation>
    </message>
    <message>
        <source>Please select a warehouse name</source>
        <translation>Please select a warehouse name</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>Please select a material name</translation>
    </message>
    <message>
        <source>Please select a Alter High</source>
        <translation>Please select a Alter High</translation>
    </message>
    <message>
        <source>Please select a Alter Low</source>
        <translation>Please select a Alter Low</translation>
    </message>
    <message>
        <source>Alarm low can&apos;t higher than alarm high.</source>
        <translation>Alarm low can&apos;t higher than alarm high.</translation>
    </message>
</context>
<context>
    <name>YVWhsAlertList</name>
    <message>
        <source>YVWhsAlertList</source>
        <translation>YVWhsAlertList</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>Alarm Low</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>Alarm High</translation>
    </message>
    <message>
        <source>Please select a warehouse alarm rule to edit.</source>
        <translation>Please select a warehouse alarm rule to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse alarm rule to delete.</source>
        <translation>Please select a warehouse alarm rule to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse alarm?</source>
        <translation>Are you sure to delete a warehouse alarm?</translation>
    </message>
    <message>
        <source>An alert has been deleted successfully.</source>
        <translation>An alert has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVWhsApp</name>
    <message>
        <source>Warehouse Management</source>
        <translation>Warehouse Management</translation>
    </message>
    <message>
        <source>Whs.IO</source>
        <translation>Whs.IO</translation>
    </message>
    <message>
        <source>Whs.</source>
        <translation>Whs.</translation>
    </message>
    <message>
        <source>Warehouse Info</source>
        <translation>Warehouse Info</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>Stock Out</translation>
    </message>
    <message>
        <source>Stock In</source>
        <translation>Stock In</translation>
    </message>
    <message>
        <source>Warehouse Type</source>
        <translation>Warehouse Type</translation>
    </message>
    <message>
        <source>Warehouse Alarm</source>
        <translation>Warehouse Alarm</translation>
    </message>
    <message>
        <source>Stock Info</source>
        <translation>Stock Info</translation>
    </message>
    <message>
        <source>Stock Alarm</source>
        <translation>Stock Alarm</translation>
    </message>
    <message>
        <source>Stock Check</source>
        <translation>Stock Check</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoAdd</name>
    <message>
        <source>Add Warehouse</source>
        <translation>Add Warehouse</translation>
    </message>
    <message>
        <source>Edit Warehouse</source>
        <translation>Edit Warehouse</translation>
    </message>
    <message>
        <source>A warehouse has been added successfully.</source>
        <translation>A warehouse has been added successfully.</translation>
    </message>
    <message>
        <source>A warehouse has been edited successfully.</source>
        <translation>A warehouse has been edited successfully.</translation>
    </message>
    <message>
        <source>Warehouse type name</source>
        <translation>Warehouse type name</translation>
    </message>
    <message>
        <source>Please select name of the warehouse type.</source>
        <translation>Please select name of the warehouse type.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Please select department of the warehouse.</source>
        <translation>Please select department of the warehouse.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>Please input chinese name of the warehouse.</source>
        <translation>Please input chinese name of the warehouse.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input english name of the warehosue.</source>
        <translation>Please input english name of the warehosue.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Please input address of the warehouse.</source>
        <translation>Please input address of the warehouse.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Please input telephone of the warehouse.</source>
        <translation>Please input telephone of the warehouse.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark  of the warehouse.</source>
        <translation>Please input remark  of the warehouse.</translation>
    </message>
    <message>
        <source>Please select a warehouse type name</source>
        <translation>Please select a warehouse type name</translation>
    </message>
    <message>
        <source>Please select a warehouse department</source>
        <translation>Please select a warehouse department</translation>
    </message>
    <message>
        <source>Please input a warehouse name</source>
        <translation>Please input a warehouse name</translation>
    </message>
    <message>
        <source>A warehouse name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A warehouse name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoList</name>
    <message>
        <source>Warehouse Number</source>
        <translation>Warehouse Number</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Warehouse Type</source>
        <translation>Warehouse Type</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>Department Name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Please select a warehouse to edit.</source>
        <translation>Please select a warehouse to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse to delete.</source>
        <translation>Please select a warehouse to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse?(If the warehouses have stock,they will be deleted together)</source>
        <translation>Are you sure to delete a warehouse?(If the warehouses have stock,they will be deleted together)</translation>
    </message>
    <message>
        <source>A warehouse has been deleted successfully.</source>
        <translation>A warehouse has been deleted successfully.</translation>
    </message>
    <message>
        <source>You can&apos;t add warehouse information before you choose a department.</source>
        <translation>You can&apos;t add warehouse information before you choose a department.</translation>
    </message>
    <message>
        <source>YVWhsInfoList</source>
        <translation>YVWhsInfoList</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoWin</name>
    <message>
        <source>Department Tree</source>
        <translation>Department Tree</translation>
    </message>
    <message>
        <source>Include Child Department Warehouse</source>
        <translation>Include Child Department Warehouse</translation>
    </message>
    <message>
        <source>Info List</source>
        <translation>Info List</translation>
    </message>
</context>
<context>
    <name>YVWhsList</name>
    <message>
        <source>Warehouse Number</source>
        <translation>Warehouse Number</translation>
    </message>
    <message>
        <source>Warehouse name</source>
        <translation>Warehouse name</translation>
    </message>
    <message>
        <source>Standard name</source>
        <translation>Standard name</translation>
    </message>
    <message>
        <source>Warehouse Type Name</source>
        <translation>Warehouse Type Name</translation>
    </message>
</context>
<context>
    <name>YVWhsStockAlarmWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>Warehouse List</translation>
    </message>
    <message>
        <source>Stock Alarm List</source>
        <translation>Stock Alarm List</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeAdd</name>
    <message>
        <source>Add Warehouse Type</source>
        <translation>Add Warehouse Type</translation>
    </message>
    <message>
        <source>Edit Warehouse Type</source>
        <translation>Edit Warehouse Type</translation>
    </message>
    <message>
        <source>A warehouse type has been added successfully.</source>
        <translation>A warehouse type has been added successfully.</translation>
    </message>
    <message>
        <source>A warehouse type has been edited successfully.</source>
        <translation>A warehouse type has been edited successfully.</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>Please input name of the warehouse type.</source>
        <translation>Please input name of the warehouse type.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Please input remark of the warehouse type.</source>
        <translation>Please input remark of the warehouse type.</translation>
    </message>
    <message>
        <source>Please input a warehouse type name</source>
        <translation>Please input a warehouse type name</translation>
    </message>
    <message>
        <source>Warehosue type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>Warehosue type name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeList</name>
    <message>
        <source>Warehouse Type No</source>
        <translation>Warehouse Type No</translation>
    </message>
    <message>
        <source>Warehouse Type Name</source>
        <translation>Warehouse Type Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please select a warehouseType to edit.</source>
        <translation>Please select a warehouseType to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse type to delete.</source>
        <translation>Please select a warehouse type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse type?</source>
        <translation>Are you sure to delete a warehouse type?</translation>
    </message>
    <message>
        <source>A warehouse type has been deleted successfully.</source>
        <translation>A warehouse type has been deleted successfully.</translation>
    </message>
    <message>
        <source>YVWhsTypeList</source>
        <translation>YVWhsTypeList</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeWin</name>
    <message>
        <source>Warehouse Type List</source>
        <translation>Warehouse Type List</translation>
    </message>
</context>
</TS>
