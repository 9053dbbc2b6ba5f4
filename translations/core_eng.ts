<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Chinese</name>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>English</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>检测到船舶机务管理系统已经在运行
只能运行一个实例！</source>
        <translation>Yorvan Tivora is already running.
Only one instance can run!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>InstallToMenuBar</source>
        <translation>Install Menus</translation>
    </message>
    <message>
        <source>MenuBar为空。</source>
        <translation>MenuBar为空。</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>YVChangePwdWin</name>
    <message>
        <source>Change User Password</source>
        <translation>Change User Password</translation>
    </message>
</context>
<context>
    <name>YVEquCounterTimeSumAdd</name>
    <message>
        <source>sum time can not large than count time.</source>
        <translation>sum time can not large than count time.</translation>
    </message>
    <message>
        <source>These hours overlap the time sum from %1 to %2: the same hours cannot be counted twice.</source>
        <translation>These hours overlap the time sum from %1 to %2: the same hours cannot be counted twice.</translation>
    </message>
    <message>
        <source>The end time lies after today: running hours are booked once they have run.</source>
        <translation>The end time lies after today: running hours are booked once they have run.</translation>
    </message>
</context>
<context>
    <name>YVLoginWin</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Yorvan Tivora - login</source>
        <translation>Yorvan Tivora - login</translation>
    </message>
</context>
<context>
    <name>YVQAboutBox</name>
    <message>
        <source>About Yorvan Tivora</source>
        <translation>About Yorvan Tivora</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Yorvan Tivora&lt;/h2&gt;&lt;p&gt;Fleet technical management: equipment and planned maintenance, work orders, spare parts, materials, warehouses, repair, certificates, crew, voyages and finance, for the office ashore and the ships at sea.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Yorvan Tivora&lt;/h2&gt;&lt;p&gt;Fleet technical management: equipment and planned maintenance, work orders, spare parts, materials, warehouses, repair, certificates, crew, voyages and finance, for the office ashore and the ships at sea.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties.</source>
        <translation>Warning: this program is protected by copyright law. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties.</translation>
    </message>
</context>
<context>
    <name>YVQAction</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>YVQAppWinBase</name>
    <message>
        <source>Child windows exist, could not close.
</source>
        <translation>Child windows exist, could not close.
</translation>
    </message>
    <message>
        <source>Saved Message</source>
        <translation>Saved Message</translation>
    </message>
    <message>
        <source>Content has been modified.
Do you want to save your changes?</source>
        <translation>Content has been modified.
Do you want to save your changes?</translation>
    </message>
</context>
<context>
    <name>YVQApplySheets</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>It will creat apply information after you click copy button,Are you sure to copy apply information?</source>
        <translation>It will creat apply information after you click copy button,Are you sure to copy apply information?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Aps. Code</source>
        <translation>Aps. Code</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Apply Department Name</source>
        <translation>Apply Department Name</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Wanted Date</source>
        <translation>Wanted Date</translation>
    </message>
    <message>
        <source>Wanted Address</source>
        <translation>Wanted Address</translation>
    </message>
    <message>
        <source>Aps. Status</source>
        <translation>Aps. Status</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>submit</source>
        <translation>submit</translation>
    </message>
    <message>
        <source>Apply Department</source>
        <translation>Apply Department</translation>
    </message>
    <message>
        <source>Wanted Place</source>
        <translation>Wanted Place</translation>
    </message>
    <message>
        <source>Apply Reason</source>
        <translation>Apply Reason</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please ensure wanted date not earlier than apply date.</source>
        <translation>Please ensure wanted date not earlier than apply date.</translation>
    </message>
    <message>
        <source>Please select a department.</source>
        <translation>Please select a department.</translation>
    </message>
    <message>
        <source>Department can not be null</source>
        <translation>Department can not be null</translation>
    </message>
    <message>
        <source>Please input applicant.</source>
        <translation>Please input applicant.</translation>
    </message>
    <message>
        <source>An applicant can&apos;t be null,length limited in 100 characters.</source>
        <translation>An applicant can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Add Application Detail</source>
        <translation>Add Application Detail</translation>
    </message>
    <message>
        <source>Edit Application Detail</source>
        <translation>Edit Application Detail</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Quantity Unit</source>
        <translation>Quantity Unit</translation>
    </message>
    <message>
        <source>Special Request</source>
        <translation>Special Request</translation>
    </message>
    <message>
        <source>Aps. code</source>
        <translation>Aps. code</translation>
    </message>
    <message>
        <source>Founder</source>
        <translation>Founder</translation>
    </message>
    <message>
        <source>Create Time</source>
        <translation>Create Time</translation>
    </message>
    <message>
        <source>Apply Status</source>
        <translation>Apply Status</translation>
    </message>
</context>
<context>
    <name>YVQBorrow</name>
    <message>
        <source>Not Installed</source>
        <translation>Not Installed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: its module is not installed.</source>
        <translation>&quot;%1&quot; cannot be opened: its module is not installed.</translation>
    </message>
</context>
<context>
    <name>YVQCommonPickers</name>
    <message>
        <source>Ship Duties Code</source>
        <translation>Ship Duties Code</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>Ship Duties Name</translation>
    </message>
    <message>
        <source>Maker Code</source>
        <translation>Maker Code</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>Vendor Code</translation>
    </message>
    <message>
        <source>Maker Name</source>
        <translation>Maker Name</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>Vendors are made in System Settings: Vendors.</source>
        <translation>Vendors are made in System Settings: Vendors.</translation>
    </message>
</context>
<context>
    <name>YVQDataList</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>YVQDataListView</name>
    <message>
        <source>Go to</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Goto</translation>
    </message>
    <message>
        <source>All Display</source>
        <translation>All Display</translation>
    </message>
    <message>
        <source>Please input page which will go to.</source>
        <translation>Please input page which will go to.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>This page can&apos;t be more than page count.</source>
        <translation>This page can&apos;t be more than page count.</translation>
    </message>
</context>
<context>
    <name>YVQDateSections</name>
    <message>
        <source>&quot;%1&quot; is not a date: type it as %2 or %3.</source>
        <translation>&quot;%1&quot; is not a date: type it as %2 or %3.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YVQDeptTree</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dept Tree</source>
        <translation>Dept Tree</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No right for this dept</source>
        <translation>No right for this dept</translation>
    </message>
    <message>
        <source>Please select a Dept</source>
        <translation>Please select a Dept</translation>
    </message>
    <message>
        <source>Only a department can be taken: a company, fleet or ship is none. Departments are made in Crew Management: Organization.</source>
        <translation>Only a department can be taken: a company, fleet or ship is none. Departments are made in Crew Management: Organization.</translation>
    </message>
</context>
<context>
    <name>YVQFileInput</name>
    <message>
        <source>Browse File</source>
        <translation>Browse File</translation>
    </message>
    <message>
        <source>The file could not be sent.</source>
        <translation>The file could not be sent.</translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation>Nothing has been saved. Please try again.</translation>
    </message>
    <message>
        <source>The server did not say where it stored the file.</source>
        <translation>The server did not say where it stored the file.</translation>
    </message>
</context>
<context>
    <name>YVQFilePreview</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Restore Size</source>
        <translation>Restore Size</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>YVQGraphPreview</name>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>bmp(*.bmp);;jpg(*.jpg);;png(*.png)</source>
        <translation>bmp(*.bmp);;jpg(*.jpg);;png(*.png)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>Nothing to save.</translation>
    </message>
    <message>
        <source>File name is not correct.</source>
        <translation>File name is not correct.</translation>
    </message>
    <message>
        <source>Cannot open file to save.</source>
        <translation>Cannot open file to save.</translation>
    </message>
    <message>
        <source>Success to saveAs another.</source>
        <translation>Success to saveAs another.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Failed to saveAs another.</source>
        <translation>Failed to saveAs another.</translation>
    </message>
</context>
<context>
    <name>YVQHelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>The help page %1 is not installed.</source>
        <translation>The help page %1 is not installed.</translation>
    </message>
</context>
<context>
    <name>YVQInfoToolBar</name>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>YVQLinkEditor</name>
    <message>
        <source>%1 of %2 changes could not be saved.</source>
        <translation>%1 of %2 changes could not be saved.</translation>
    </message>
    <message>
        <source>Please select the child types below:</source>
        <translation>Please select the child types below:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>A removal could not be sent.</source>
        <translation>A removal could not be sent.</translation>
    </message>
    <message>
        <source>An addition could not be sent.</source>
        <translation>An addition could not be sent.</translation>
    </message>
    <message>
        <source>Nothing could be saved.</source>
        <translation>Nothing could be saved.</translation>
    </message>
    <message>
        <source>The server refused a change.</source>
        <translation>The server refused a change.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>Some changes could not be saved.</translation>
    </message>
</context>
<context>
    <name>YVQMainActionManager</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Could not read or find the contents document.Please contractthe administrator because you  maybe have not authority.</source>
        <translation>Could not read or find the contents document.Please contractthe administrator because you  maybe have not authority.</translation>
    </message>
    <message>
        <source>Waring</source>
        <translation>Waring</translation>
    </message>
    <message>
        <source>Current version not support.</source>
        <translation>Current version not support.</translation>
    </message>
</context>
<context>
    <name>YVQMainMenuTree</name>
    <message>
        <source>Business Navigation</source>
        <translation>Business Navigation</translation>
    </message>
</context>
<context>
    <name>YVQMainWindow</name>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Lock System</source>
        <translation>Lock System</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Change User</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Failed to get the website of the online support.</source>
        <translation>Failed to get the website of the online support.</translation>
    </message>
    <message>
        <source>The address of the online support is not a web address.</source>
        <translation>The address of the online support is not a web address.</translation>
    </message>
    <message>
        <source>Work Station</source>
        <translation>Work Station</translation>
    </message>
    <message>
        <source>Yorvan Tivora</source>
        <translation>Yorvan Tivora</translation>
    </message>
    <message>
        <source>work station</source>
        <translation>work station</translation>
    </message>
    <message>
        <source>lock system</source>
        <translation>lock system</translation>
    </message>
    <message>
        <source>change user</source>
        <translation>change user</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <source>change password</source>
        <translation>change password</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Exit the application</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Tile Windows</translation>
    </message>
    <message>
        <source>Tile all the windows</source>
        <translation>Tile all the windows</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Cascade Windows</translation>
    </message>
    <message>
        <source>Cascade all the windows</source>
        <translation>Cascade all the windows</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Close the active window</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>Close &amp;All</translation>
    </message>
    <message>
        <source>Close all the windows</source>
        <translation>Close all the windows</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Help Contents</translation>
    </message>
    <message>
        <source>Show the application&apos;s help info</source>
        <translation>Show the application&apos;s help info</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Show the application&apos;s About box</translation>
    </message>
    <message>
        <source>&amp;Instance</source>
        <translation>&amp;Instance</translation>
    </message>
    <message>
        <source>Show the application&apos;s instance information</source>
        <translation>Show the application&apos;s instance information</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Show the application&apos;s update process</source>
        <translation>Show the application&apos;s update process</translation>
    </message>
    <message>
        <source>Online &amp;Support</source>
        <translation>Online &amp;Support</translation>
    </message>
    <message>
        <source>Show the application&apos;s online support</source>
        <translation>Show the application&apos;s online support</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Ctrl+F2</source>
        <translation>Ctrl+F2</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> Ready</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>Refresh Work Station</source>
        <translation>Refresh Work Station</translation>
    </message>
    <message>
        <source>Win&amp;dows</source>
        <translation>Win&amp;dows</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Login Time</source>
        <translation>Login Time</translation>
    </message>
    <message>
        <source>Login IP</source>
        <translation>Login IP</translation>
    </message>
    <message>
        <source>Load menu failed.</source>
        <translation>Load menu failed.</translation>
    </message>
    <message>
        <source>OnLine &amp;Support</source>
        <translation>OnLine &amp;Support</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>Change User Password</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Please close the program before updating, are you sure to exit now?</source>
        <translation>Please close the program before updating, are you sure to exit now?</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Do you want to exit?</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>Instance</translation>
    </message>
    <message>
        <source>The instance program is not installed, so there is nothing to show.</source>
        <translation>The instance program is not installed, so there is nothing to show.</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Online Support</translation>
    </message>
    <message>
        <source>No online support is set up for this installation.</source>
        <translation>No online support is set up for this installation.</translation>
    </message>
</context>
<context>
    <name>YVQMessageBox</name>
    <message>
        <source>Message:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>DetailedMessage:</source>
        <translation>DetailedMessage:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Error Code:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>success</source>
        <comment>a request&apos;s status</comment>
        <translation>success</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a request&apos;s status</comment>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>YVQModuleApp</name>
    <message>
        <source>Not Built Yet</source>
        <translation>Not Built Yet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: its window is not built yet.</source>
        <translation>&quot;%1&quot; cannot be opened: its window is not built yet.</translation>
    </message>
</context>
<context>
    <name>YVQMoneyEdit</name>
    <message>
        <source>Money</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>Please input disburse expense.</source>
        <translation>Please input disburse expense.</translation>
    </message>
    <message>
        <source>Please select currency name.</source>
        <translation>Please select currency name.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Please ipunt count amount.</source>
        <translation>Please ipunt count amount.</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>Wan Yuan</translation>
    </message>
    <message>
        <source>Wan %1</source>
        <translation>Wan %1</translation>
    </message>
    <message>
        <source>Yuan</source>
        <translation>Yuan</translation>
    </message>
</context>
<context>
    <name>YVQNoticeLine</name>
    <message>
        <source>Could not be read.</source>
        <translation>Could not be read.</translation>
    </message>
    <message>
        <source>Could not be read: %1</source>
        <translation>Could not be read: %1</translation>
    </message>
</context>
<context>
    <name>YVQPickerWin</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>YVQRecordDetailPane</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YVQRecordDialog</name>
    <message>
        <source>The request could not be sent.</source>
        <translation>The request could not be sent.</translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation>Nothing has been saved. Please try again.</translation>
    </message>
    <message>
        <source>The data could not be loaded.</source>
        <translation>The data could not be loaded.</translation>
    </message>
    <message>
        <source>The record could not be found.</source>
        <translation>The record could not be found.</translation>
    </message>
    <message>
        <source>It may have been deleted meanwhile.</source>
        <translation>It may have been deleted meanwhile.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The server did not say which number the record has.</source>
        <translation>The server did not say which number the record has.</translation>
    </message>
    <message>
        <source>Its lines cannot be added. Please look for it in the list before saving again.</source>
        <translation>Its lines cannot be added. Please look for it in the list before saving again.</translation>
    </message>
    <message>
        <source>The unit&apos;s standard is no unit: give the number of the unit it is measured against.</source>
        <translation>The unit&apos;s standard is no unit: give the number of the unit it is measured against.</translation>
    </message>
    <message>
        <source>The unit&apos;s standard leads back to the unit itself: measure it against a unit that does not.</source>
        <translation>The unit&apos;s standard leads back to the unit itself: measure it against a unit that does not.</translation>
    </message>
    <message>
        <source>The unit is longer than the calendar reaches: a unit of time holds at most a thousand years.</source>
        <translation>The unit is longer than the calendar reaches: a unit of time holds at most a thousand years.</translation>
    </message>
    <message>
        <source>The unit is a base unit of time: its standard is its own number and its exchange 1.</source>
        <translation>The unit is a base unit of time: its standard is its own number and its exchange 1.</translation>
    </message>
    <message>
        <source>The chosen unit gives no length of time: choose a unit whose standard and exchange say how long it is.</source>
        <translation>The chosen unit gives no length of time: choose a unit whose standard and exchange say how long it is.</translation>
    </message>
    <message>
        <source>A cycle must be a number above 0.</source>
        <translation>A cycle must be a number above 0.</translation>
    </message>
    <message>
        <source>The unit&apos;s exchange must be a number above 0.</source>
        <translation>The unit&apos;s exchange must be a number above 0.</translation>
    </message>
    <message>
        <source>Please input the %1.</source>
        <translation>Please input the %1.</translation>
    </message>
</context>
<context>
    <name>YVQRecordListPane</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>This cannot be done while the status is &quot;%1&quot;.</source>
        <translation>This cannot be done while the status is &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This list is shared by all companies: only a user holding the system&apos;s own rights may change it.</source>
        <translation>This list is shared by all companies: only a user holding the system&apos;s own rights may change it.</translation>
    </message>
</context>
<context>
    <name>YVQRecordWizard</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>The request could not be sent.</translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation>Nothing has been saved. Please try again.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>YVQRequestCache</name>
    <message>
        <source>unknow error</source>
        <translation>unknow error</translation>
    </message>
</context>
<context>
    <name>YVQSearch</name>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>YVQSearchEdit</name>
    <message>
        <source>failed to connect(timer, SIGNAL(timeout()), this, SLOT(update()))</source>
        <translation>failed to connect(timer, SIGNAL(timeout()), this, SLOT(update()))</translation>
    </message>
    <message>
        <source>Search text here...</source>
        <translation>Search text here...</translation>
    </message>
</context>
<context>
    <name>YVQSelectList</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>Select List</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a Item !</source>
        <translation>Please select a Item !</translation>
    </message>
    <message>
        <source>Please select a Item</source>
        <translation>Please select a Item</translation>
    </message>
</context>
<context>
    <name>YVQSelectListWin</name>
    <message>
        <source>Select List</source>
        <translation>Select List</translation>
    </message>
</context>
<context>
    <name>YVQSendSheetList</name>
    <message>
        <source>There are no detail ,you can not commit.</source>
        <translation>There are no detail ,you can not commit.</translation>
    </message>
    <message>
        <source>There are no detail ,you can not commit.please add detail.</source>
        <translation>There are no detail ,you can not commit.please add detail.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>YVQSendSheets</name>
    <message>
        <source>Not sent</source>
        <translation>Not sent</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>New Sds By Aps</source>
        <translation>New Sds By Aps</translation>
    </message>
    <message>
        <source>Start Aps</source>
        <translation>Start Aps</translation>
    </message>
    <message>
        <source>Please select a sds</source>
        <translation>Please select a sds</translation>
    </message>
    <message>
        <source>Physical Number</source>
        <translation>Physical Number</translation>
    </message>
    <message>
        <source>Please input physical number of the sds.</source>
        <translation>Please input physical number of the sds.</translation>
    </message>
    <message>
        <source>Send Date</source>
        <translation>Send Date</translation>
    </message>
    <message>
        <source>Please select a send date.</source>
        <translation>Please select a send date.</translation>
    </message>
    <message>
        <source>Receive Address</source>
        <translation>Receive Address</translation>
    </message>
    <message>
        <source>Please input receive address.</source>
        <translation>Please input receive address.</translation>
    </message>
    <message>
        <source>Receive Date</source>
        <translation>Receive Date</translation>
    </message>
    <message>
        <source>Please select a receive date.</source>
        <translation>Please select a receive date.</translation>
    </message>
    <message>
        <source>Vender</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Please input a Operator.</source>
        <translation>Please input a Operator.</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>Please input a receiver.</source>
        <translation>Please input a receiver.</translation>
    </message>
    <message>
        <source>Receiver Department</source>
        <translation>Receiver Department</translation>
    </message>
    <message>
        <source>Please select a receiver Department.</source>
        <translation>Please select a receiver Department.</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Please input contact person.</source>
        <translation>Please input contact person.</translation>
    </message>
    <message>
        <source>Contact Phone</source>
        <translation>Contact Phone</translation>
    </message>
    <message>
        <source>Please input contact person phone.</source>
        <translation>Please input contact person phone.</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>Contact Fax</translation>
    </message>
    <message>
        <source>Please input contact person fax.</source>
        <translation>Please input contact person fax.</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Post Code</translation>
    </message>
    <message>
        <source>Please input contact post code.</source>
        <translation>Please input contact post code.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>Please input remark.</translation>
    </message>
    <message>
        <source>Please input a physical number.</source>
        <translation>Please input a physical number.</translation>
    </message>
    <message>
        <source>Please ensure receive date not earlier than send date.</source>
        <translation>Please ensure receive date not earlier than send date.</translation>
    </message>
    <message>
        <source>Please select receive department.</source>
        <translation>Please select receive department.</translation>
    </message>
    <message>
        <source>Add Sds</source>
        <translation>Add Sds</translation>
    </message>
    <message>
        <source>Edit Sds</source>
        <translation>Edit Sds</translation>
    </message>
    <message>
        <source>The piece of sds has already start.</source>
        <translation>The piece of sds has already start.</translation>
    </message>
    <message>
        <source>The piece of sds has already start.you can not edit.</source>
        <translation>The piece of sds has already start.you can not edit.</translation>
    </message>
    <message>
        <source>The piece of sds has already start.you can not delete.</source>
        <translation>The piece of sds has already start.you can not delete.</translation>
    </message>
    <message>
        <source>physical number can not be null, length limited to 100 characters.</source>
        <translation>physical number can not be null, length limited to 100 characters.</translation>
    </message>
    <message>
        <source>Please input a receive.</source>
        <translation>Please input a receive.</translation>
    </message>
    <message>
        <source>Receiver can not be null, length limited to 100 characters.</source>
        <translation>Receiver can not be null, length limited to 100 characters.</translation>
    </message>
    <message>
        <source>Sds. Code</source>
        <translation>Sds. Code</translation>
    </message>
    <message>
        <source>Sds. Status</source>
        <translation>Sds. Status</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>Department Name</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Add Sds Detail</source>
        <translation>Add Sds Detail</translation>
    </message>
    <message>
        <source>Edit Sds Detail</source>
        <translation>Edit Sds Detail</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a unit</source>
        <translation>Please select a unit</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>New Send Sheet</source>
        <translation>New Send Sheet</translation>
    </message>
    <message>
        <source>Please select aps.</source>
        <translation>Please select aps.</translation>
    </message>
    <message>
        <source>Apply sheet is empty.</source>
        <translation>Apply sheet is empty.</translation>
    </message>
    <message>
        <source>Approve Cost Unit</source>
        <translation>Approve Cost Unit</translation>
    </message>
    <message>
        <source>Please select sds.</source>
        <translation>Please select sds.</translation>
    </message>
    <message>
        <source>Apply sheet detail is empty.</source>
        <translation>Apply sheet detail is empty.</translation>
    </message>
    <message>
        <source>Left to Send</source>
        <translation>Left to Send</translation>
    </message>
</context>
<context>
    <name>YVQShipList</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ship Number</source>
        <translation>Ship Number</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>Ship Chinese Name</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>Please select a ship</translation>
    </message>
    <message>
        <source>YVQShipList</source>
        <translation>Ship List</translation>
    </message>
</context>
<context>
    <name>YVQShipListWin</name>
    <message>
        <source>Ship List</source>
        <translation>Ship List</translation>
    </message>
</context>
<context>
    <name>YVQShipSelect</name>
    <message>
        <source>Ship</source>
        <translation>Ship</translation>
    </message>
</context>
<context>
    <name>YVQShipStock</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Entity Number</source>
        <translation>Entity Number</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Org. Name</translation>
    </message>
    <message>
        <source>InOut Way</source>
        <translation>InOut Way</translation>
    </message>
    <message>
        <source>InOut Quantity</source>
        <translation>InOut Quantity</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>InOut Time</source>
        <translation>InOut Time</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Add Ship Setting</source>
        <translation>Add Ship Setting</translation>
    </message>
    <message>
        <source>Edit Ship Setting</source>
        <translation>Edit Ship Setting</translation>
    </message>
    <message>
        <source>Material Retain Amount</source>
        <translation>Material Retain Amount</translation>
    </message>
    <message>
        <source>Please input retain amount of the material.</source>
        <translation>Please input retain amount of the material.</translation>
    </message>
    <message>
        <source>Material Min Amount</source>
        <translation>Material Min Amount</translation>
    </message>
    <message>
        <source>Please input min amount of the material.</source>
        <translation>Please input min amount of the material.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input the remark.</source>
        <translation>Please input the remark.</translation>
    </message>
    <message>
        <source>A name of prt. can not be null.</source>
        <translation>A name of prt. can not be null.</translation>
    </message>
    <message>
        <source>Please input retain amount.</source>
        <translation>Please input retain amount.</translation>
    </message>
    <message>
        <source>A retain amount. can not be null.</source>
        <translation>A retain amount. can not be null.</translation>
    </message>
    <message>
        <source>Retain amount should pass 0.</source>
        <translation>Retain amount should pass 0.</translation>
    </message>
    <message>
        <source>Please input min amount.</source>
        <translation>Please input min amount.</translation>
    </message>
    <message>
        <source>A min amount. can not be null.</source>
        <translation>A min amount. can not be null.</translation>
    </message>
    <message>
        <source>Min amount should pass 0.</source>
        <translation>Min amount should pass 0.</translation>
    </message>
    <message>
        <source>The Min Amount can not large than Retain Amount.</source>
        <translation>The Min Amount can not large than Retain Amount.</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Approve Comments</source>
        <translation>Approve Comments</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
</context>
<context>
    <name>YVQWebLinkPage</name>
    <message>
        <source>The page asks to open this address in your web browser:
%1

Open it?</source>
        <translation>The page asks to open this address in your web browser:
%1

Open it?</translation>
    </message>
    <message>
        <source>Open in Web Browser</source>
        <translation>Open in Web Browser</translation>
    </message>
</context>
<context>
    <name>YVQWorkStation</name>
    <message>
        <source>Work Order Sheet</source>
        <translation>Work Order Sheet</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Apply Sheet</source>
        <translation>Apply Sheet</translation>
    </message>
    <message>
        <source>Pending Approve Item</source>
        <translation>Pending Approve Item</translation>
    </message>
    <message>
        <source>Work Station</source>
        <translation>Work Station</translation>
    </message>
    <message>
        <source>AgencyIssues</source>
        <translation>Pending Work</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>- not refreshed</source>
        <translation>- not refreshed</translation>
    </message>
    <message>
        <source>The list could not be refreshed; it shows the last answer.</source>
        <translation>The list could not be refreshed; it shows the last answer.</translation>
    </message>
    <message>
        <source>The list could not be refreshed: %1</source>
        <translation>The list could not be refreshed: %1</translation>
    </message>
    <message>
        <source>Aps. Code</source>
        <translation>Aps. Code</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Aps. Status</source>
        <translation>Aps. Status</translation>
    </message>
    <message>
        <source>Apply Depart</source>
        <translation>Apply Depart</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Plan Name</translation>
    </message>
    <message>
        <source>Plan Year</source>
        <translation>Plan Year</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Plan Status</source>
        <translation>Plan Status</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>Apply Type</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>Apply Context</translation>
    </message>
    <message>
        <source>Apply Status</source>
        <translation>Apply Status</translation>
    </message>
    <message>
        <source>Account Code</source>
        <translation>Account Code</translation>
    </message>
    <message>
        <source>Account Status</source>
        <translation>Account Status</translation>
    </message>
    <message>
        <source>Account Cost</source>
        <translation>Account Cost</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Wos. Code</source>
        <translation>Wos. Code</translation>
    </message>
    <message>
        <source>Wos. Name</source>
        <translation>Wos. Name</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>Plan Date</translation>
    </message>
    <message>
        <source>You have new wos information.</source>
        <translation>You have new wos information.</translation>
    </message>
    <message>
        <source>Certificate Out Of Date Alarm</source>
        <translation>Certificate Out Of Date Alarm</translation>
    </message>
    <message>
        <source>Crt.Code</source>
        <translation>Crt.Code</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>Crt.Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Crt Out Of Date</source>
        <translation>Crt Out Of Date</translation>
    </message>
    <message>
        <source>You have new crt out of date information.</source>
        <translation>You have new crt out of date information.</translation>
    </message>
    <message>
        <source>Certificate Check Alarm</source>
        <translation>Certificate Check Alarm</translation>
    </message>
    <message>
        <source>NextDate</source>
        <translation>Next Check Date</translation>
    </message>
    <message>
        <source>Check Type</source>
        <translation>Check Type</translation>
    </message>
    <message>
        <source>Crt Check Alarm</source>
        <translation>Crt Check Alarm</translation>
    </message>
    <message>
        <source>You have new crt check alarm information.</source>
        <translation>You have new crt check alarm information.</translation>
    </message>
    <message>
        <source>Warehouse Stock Alarm</source>
        <translation>Warehouse Stock Alarm</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Whs Stock</source>
        <translation>Whs Stock</translation>
    </message>
    <message>
        <source>You have new whs stock alarm information.</source>
        <translation>You have new whs stock alarm information.</translation>
    </message>
    <message>
        <source>Ship Part Alarm</source>
        <translation>Ship Part Alarm</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Part Stock Quantity</source>
        <translation>Part Stock Quantity</translation>
    </message>
    <message>
        <source>Ship Part</source>
        <translation>Ship Part</translation>
    </message>
    <message>
        <source>You have new ship part alarm information.</source>
        <translation>You have new ship part alarm information.</translation>
    </message>
    <message>
        <source>Ship Material Alarm</source>
        <translation>Ship Material Alarm</translation>
    </message>
    <message>
        <source>Mtr. Name</source>
        <translation>Mtr. Name</translation>
    </message>
    <message>
        <source>Ship Mtr</source>
        <translation>Ship Mtr</translation>
    </message>
    <message>
        <source>You have new ship mtr alarm information.</source>
        <translation>You have new ship mtr alarm information.</translation>
    </message>
    <message>
        <source>Part Apply</source>
        <translation>Part Apply</translation>
    </message>
    <message>
        <source>Prt Apply</source>
        <translation>Prt Apply</translation>
    </message>
    <message>
        <source>You have new prt apply information.</source>
        <translation>You have new prt apply information.</translation>
    </message>
    <message>
        <source>Material Apply</source>
        <translation>Material Apply</translation>
    </message>
    <message>
        <source>Mtr Apply</source>
        <translation>Mtr Apply</translation>
    </message>
    <message>
        <source>You have new mtr apply information.</source>
        <translation>You have new mtr apply information.</translation>
    </message>
    <message>
        <source>Repair Plan Apply</source>
        <translation>Repair Plan Apply</translation>
    </message>
    <message>
        <source>You have new repair plan apply information.</source>
        <translation>You have new repair plan apply information.</translation>
    </message>
    <message>
        <source>Person Apply</source>
        <translation>Person Apply</translation>
    </message>
    <message>
        <source>You have new person apply information.</source>
        <translation>You have new person apply information.</translation>
    </message>
    <message>
        <source>Ship Budget Apply</source>
        <translation>Ship Budget Apply</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>Org Name</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Budget Status Name</source>
        <translation>Budget Status Name</translation>
    </message>
    <message>
        <source>You have new ship budget apply information.</source>
        <translation>You have new ship budget apply information.</translation>
    </message>
    <message>
        <source>Bill Apply</source>
        <translation>Bill Apply</translation>
    </message>
    <message>
        <source>You have new bill apply information.</source>
        <translation>You have new bill apply information.</translation>
    </message>
    <message>
        <source>Part Approve</source>
        <translation>Part Approve</translation>
    </message>
    <message>
        <source>Prt Approve</source>
        <translation>Prt Approve</translation>
    </message>
    <message>
        <source>You have new prt approve information.</source>
        <translation>You have new prt approve information.</translation>
    </message>
    <message>
        <source>Material Approve</source>
        <translation>Material Approve</translation>
    </message>
    <message>
        <source>Mtr Approve</source>
        <translation>Mtr Approve</translation>
    </message>
    <message>
        <source>You have new mtr approve information.</source>
        <translation>You have new mtr approve information.</translation>
    </message>
    <message>
        <source>Repair Plan Approve</source>
        <translation>Repair Plan Approve</translation>
    </message>
    <message>
        <source>You have new repair plan approve information.</source>
        <translation>You have new repair plan approve information.</translation>
    </message>
    <message>
        <source>Person Approve</source>
        <translation>Person Approve</translation>
    </message>
    <message>
        <source>You have new person approve information.</source>
        <translation>You have new person approve information.</translation>
    </message>
    <message>
        <source>Ship Budget Approve</source>
        <translation>Ship Budget Approve</translation>
    </message>
    <message>
        <source>You have new ship budget approve information.</source>
        <translation>You have new ship budget approve information.</translation>
    </message>
    <message>
        <source>Bill Approve</source>
        <translation>Bill Approve</translation>
    </message>
    <message>
        <source>You have new bill approve information.</source>
        <translation>You have new bill approve information.</translation>
    </message>
    <message numerus="yes">
        <source>It is asked for again in %n second(s).</source>
        <translation>
            <numerusform>It is asked for again in %n second(s).</numerusform>
            <numerusform>It is asked for again in %n second(s).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>YVQWorkbench</name>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
    <message>
        <source>Session timeout, or the user has already logged in elsewhere.
Do you want to login again or not?</source>
        <translation>Session timeout, or the user has already logged in elsewhere.
Do you want to login again or not?</translation>
    </message>
    <message>
        <source>Fleet technical management</source>
        <translation>Fleet technical management</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>Starting ...</translation>
    </message>
</context>
<context>
    <name>YVQWorkflowCommands</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This cannot be done while the status is &quot;%1&quot;.</source>
        <translation>This cannot be done while the status is &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>YVQWorkflowHistory</name>
    <message>
        <source>Apply Time</source>
        <translation>Apply Time</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Operater</source>
        <translation>Operater</translation>
    </message>
</context>
<context>
    <name>YVTIVChangePwd</name>
    <message>
        <source>Old password</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>old password and new password can not be same.</source>
        <translation>old password and new password can not be same.</translation>
    </message>
    <message>
        <source>new password and confirm new password is not the same.</source>
        <translation>new password and confirm new password is not the same.</translation>
    </message>
    <message>
        <source>success</source>
        <translation>success</translation>
    </message>
    <message>
        <source>password changed successfully</source>
        <translation>password changed successfully</translation>
    </message>
    <message>
        <source>failed to change password: %1</source>
        <translation>failed to change password: %1</translation>
    </message>
</context>
<context>
    <name>YVTIVlogin</name>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Remember Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>password error.</translation>
    </message>
    <message>
        <source>The password is not the same as you logged in.</source>
        <translation>The password is not the same as you logged in.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Please complete the initial configuration of the system</source>
        <translation>Please complete the initial configuration of the system</translation>
    </message>
    <message>
        <source>Please complete the initial configuration of the system,  or you can not login</source>
        <translation>Please complete the initial configuration of the system,  or you can not login</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>You login on the system at first,so you&apos;d better 
change your password.Do you change it now?</source>
        <translation>You login on the system at first,so you&apos;d better 
change your password.Do you change it now?</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>Change User Password</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password: only the user name is remembered.</source>
        <translation>No keyring is available to keep the password: only the user name is remembered.</translation>
    </message>
</context>
<context>
    <name>ZQPreviewDialog</name>
    <message>
        <source>Page: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>Select Page</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Type page number here</source>
        <translation>Type page number here</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Page Settings</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The printer cannot be opened.</source>
        <translation>The printer cannot be opened.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
</context>
</TS>
