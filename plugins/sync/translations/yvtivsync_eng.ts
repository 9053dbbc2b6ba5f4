<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVSyncApp</name>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sync. Immediate</source>
        <translation>Sync. Immediate</translation>
    </message>
    <message>
        <source>Sync.Immediate</source>
        <translation>Sync.Immediate</translation>
    </message>
    <message>
        <source>Data Extract</source>
        <translation>Data Extract</translation>
    </message>
    <message>
        <source>Data Import</source>
        <translation>Data Import</translation>
    </message>
    <message>
        <source>Sync. Ship Isolate</source>
        <translation>Sync. Ship Isolate</translation>
    </message>
    <message>
        <source>Ship Seperate</source>
        <translation>Ship Seperate</translation>
    </message>
</context>
<context>
    <name>YVSyncDataSynchronizationWin</name>
    <message>
        <source>to export ship data</source>
        <translation>to export ship data</translation>
    </message>
    <message>
        <source>By Internet</source>
        <translation>By Internet</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Save Package...</translation>
    </message>
    <message>
        <source>SetectPath</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Ship data has been exported successfully, you want to</source>
        <translation>Ship data has been exported successfully, you want to</translation>
    </message>
    <message>
        <source>Re-submission of data through the network</source>
        <translation>Re-submission of data through the network</translation>
    </message>
    <message>
        <source>Download the data packets of ship</source>
        <translation>Download the data packets of ship</translation>
    </message>
    <message>
        <source>SelectPath</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Import data packet of company</source>
        <translation>Import data packet of company</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Get corporate data through the network</source>
        <translation>Get corporate data through the network</translation>
    </message>
    <message>
        <source>Company has imported the data of the ship, you want to</source>
        <translation>Company has imported the data of the ship, you want to</translation>
    </message>
    <message>
        <source>Company has exported the data of the ship, you want to</source>
        <translation>Company has exported the data of the ship, you want to</translation>
    </message>
    <message>
        <source>Ship has imported the date of company, you want to</source>
        <translation>Ship has imported the date of company, you want to</translation>
    </message>
    <message>
        <source>Import the data of ship</source>
        <translation>Import the data of ship</translation>
    </message>
    <message>
        <source>Ship has exported the date, you want to</source>
        <translation>Ship has exported the date, you want to</translation>
    </message>
    <message>
        <source>Ship data has been imported,you want to</source>
        <translation>Ship data has been imported,you want to</translation>
    </message>
    <message>
        <source>Export the data of ship to ship</source>
        <translation>Export the data of ship to ship</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>Select Path</translation>
    </message>
    <message>
        <source>Export the data of ship successful,you want to</source>
        <translation>Export the data of ship successful,you want to</translation>
    </message>
    <message>
        <source>Down the data of ship</source>
        <translation>Down the data of ship</translation>
    </message>
    <message>
        <source>Successful submission of the ship data</source>
        <translation>Successful submission of the ship data</translation>
    </message>
    <message>
        <source>Import Successfully.</source>
        <translation>Import Successfully.</translation>
    </message>
    <message>
        <source>Get the date of company successful</source>
        <translation>Get the date of company successful</translation>
    </message>
    <message>
        <source>Synchronization by net successful.</source>
        <translation>Synchronization by net successful.</translation>
    </message>
    <message>
        <source>Sync. Immediate</source>
        <translation>Sync. Immediate</translation>
    </message>
    <message>
        <source>Welcome to data synchronization, the next ship will be the current data synchronization at the beginning, make sure that the ship needs to be done on the business operations have been completed; if you want to synchronize data directly through the network, make sure the network has been connected.</source>
        <translation>Welcome to data synchronization, the next ship will be the current data synchronization at the beginning, make sure that the ship needs to be done on the business operations have been completed; if you want to synchronize data directly through the network, make sure the network has been connected.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>Congratulation</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>Browse File</source>
        <translation>Browse File</translation>
    </message>
    <message>
        <source>Please select ship.</source>
        <translation>Please select ship.</translation>
    </message>
    <message>
        <source>Please select savePath</source>
        <translation>Please select savePath</translation>
    </message>
    <message>
        <source>No package of this ship is on the server.</source>
        <translation>No package of this ship is on the server.</translation>
    </message>
    <message>
        <source>The server named no package that can be downloaded.</source>
        <translation>The server named no package that can be downloaded.</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>The request could not be sent.</translation>
    </message>
    <message>
        <source>Get sync login information fail.</source>
        <translation>Get sync login information fail.</translation>
    </message>
    <message>
        <source>Get logNo fail.</source>
        <translation>Get logNo fail.</translation>
    </message>
    <message>
        <source>Get syncInfo logNo fail.</source>
        <translation>Get syncInfo logNo fail.</translation>
    </message>
    <message>
        <source>Get syncInfo fail.</source>
        <translation>Get syncInfo fail.</translation>
    </message>
    <message>
        <source>Fail to save as.</source>
        <translation>Fail to save as.</translation>
    </message>
    <message>
        <source>The file %1 exists already.
Do you want to replace it?</source>
        <translation>The file %1 exists already.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>The package was not saved.</source>
        <translation>The package was not saved.</translation>
    </message>
    <message>
        <source>Successed to extract</source>
        <translation>Successed to extract</translation>
    </message>
</context>
<context>
    <name>YVSyncExtractWin</name>
    <message>
        <source>Click pushbutton,immediately extract.In this progress,please do not do anything.</source>
        <translation>Click pushbutton,immediately extract.In this progress,please do not do anything.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>extract,please waitting!</source>
        <translation>extract,please waitting!</translation>
    </message>
    <message>
        <source>Successed to extract</source>
        <translation>Successed to extract</translation>
    </message>
</context>
<context>
    <name>YVSyncImportWin</name>
    <message>
        <source>Data File</source>
        <translation>Data File</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Click pushbutton,immediately import.In this progress,please do not do anything.</source>
        <translation>Click pushbutton,immediately import.In this progress,please do not do anything.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Browse File</source>
        <translation>Browse File</translation>
    </message>
    <message>
        <source>Please select a import file</source>
        <translation>Please select a import file</translation>
    </message>
    <message>
        <source>Please select ship.</source>
        <translation>Please select ship.</translation>
    </message>
    <message>
        <source>Import the file %1 into the data of the ship %2?</source>
        <translation>Import the file %1 into the data of the ship %2?</translation>
    </message>
    <message>
        <source>The file could not be sent.</source>
        <translation>The file could not be sent.</translation>
    </message>
    <message>
        <source>Import Successfully.</source>
        <translation>Import Successfully.</translation>
    </message>
    <message>
        <source>import,please waiting!</source>
        <translation>import,please waiting!</translation>
    </message>
</context>
<context>
    <name>YVSyncPackage</name>
    <message>
        <source>Synchronisation packages (*.zip)</source>
        <translation>Synchronisation packages (*.zip)</translation>
    </message>
</context>
<context>
    <name>YVSyncPackageWin</name>
    <message>
        <source>Please select ship.</source>
        <translation>Please select ship.</translation>
    </message>
    <message>
        <source>The server named no package that can be downloaded.</source>
        <translation>The server named no package that can be downloaded.</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>The request could not be sent.</translation>
    </message>
    <message>
        <source>Fail to save as.</source>
        <translation>Fail to save as.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>The file %1 exists already.
Do you want to replace it?</source>
        <translation>The file %1 exists already.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>The package was not saved.</source>
        <translation>The package was not saved.</translation>
    </message>
</context>
<context>
    <name>YVSyncShipIsolateWin</name>
    <message>
        <source>Click pushbutton
</source>
        <translation>Click pushbutton
</translation>
    </message>
    <message>
        <source>immediately progressing ship isloate
</source>
        <translation>immediately progressing ship isloate
</translation>
    </message>
    <message>
        <source>.In this progress,please do not do anything.
</source>
        <translation>.In this progress,please do not do anything.
</translation>
    </message>
    <message>
        <source>Ship Isolate</source>
        <translation>Ship Isolate</translation>
    </message>
    <message>
        <source>ship isloate,please waitting!</source>
        <translation>ship isloate,please waitting!</translation>
    </message>
    <message>
        <source>Successed to ship isolate</source>
        <translation>Successed to ship isolate</translation>
    </message>
    <message>
        <source>Separate the ship %1 now?
The server prepares the separation package of its data.</source>
        <translation>Separate the ship %1 now?
The server prepares the separation package of its data.</translation>
    </message>
</context>
<context>
    <name>YVSyncWindow</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
