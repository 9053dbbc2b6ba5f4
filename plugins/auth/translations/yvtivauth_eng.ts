<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>YVAuthApp</name>
    <message>
        <source>Auth Management</source>
        <translation>Auth Management</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>User Management</translation>
    </message>
    <message>
        <source>Role Management</source>
        <translation>Role Management</translation>
    </message>
    <message>
        <source>Configure Management</source>
        <translation>Configure Management</translation>
    </message>
    <message>
        <source>Role Menu Management</source>
        <translation>Role Menu Management</translation>
    </message>
    <message>
        <source>Role Report Win</source>
        <translation>Role Report Win</translation>
    </message>
    <message>
        <source>Company Resource Win</source>
        <translation>Company Resource Win</translation>
    </message>
    <message>
        <source>Role Menu Managment</source>
        <translation>Role Menu Managment</translation>
    </message>
    <message>
        <source>Approvers</source>
        <translation>Approvers</translation>
    </message>
</context>
<context>
    <name>YVAuthApproverAdd</name>
    <message>
        <source>Name Approver</source>
        <translation>Name Approver</translation>
    </message>
    <message>
        <source>The approver has been named.</source>
        <translation>The approver has been named.</translation>
    </message>
    <message>
        <source>Decides On</source>
        <translation>Decides On</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Approver</source>
        <translation>Approver</translation>
    </message>
    <message>
        <source>Please choose the user who decides on what is submitted from this unit.</source>
        <translation>Please choose the user who decides on what is submitted from this unit.</translation>
    </message>
    <message>
        <source>Please choose the approver.</source>
        <translation>Please choose the approver.</translation>
    </message>
</context>
<context>
    <name>YVAuthApproverList</name>
    <message>
        <source>Decides On</source>
        <translation>Decides On</translation>
    </message>
    <message>
        <source>Approver Named Here</source>
        <translation>Approver Named Here</translation>
    </message>
    <message>
        <source>Decided By</source>
        <translation>Decided By</translation>
    </message>
    <message>
        <source>Named At</source>
        <translation>Named At</translation>
    </message>
    <message>
        <source>Please select what the approver is to decide on.</source>
        <translation>Please select what the approver is to decide on.</translation>
    </message>
    <message>
        <source>Please select the approver to take away.</source>
        <translation>Please select the approver to take away.</translation>
    </message>
    <message>
        <source>Are you sure nobody is to be named here any more? What is submitted from here then goes to the approver above.</source>
        <translation>Are you sure nobody is to be named here any more? What is submitted from here then goes to the approver above.</translation>
    </message>
    <message>
        <source>The approver has been taken away.</source>
        <translation>The approver has been taken away.</translation>
    </message>
</context>
<context>
    <name>YVAuthApproverWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>Approver List</source>
        <translation>Approver List</translation>
    </message>
</context>
<context>
    <name>YVAuthDeptDataAccessList</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a dept data access to edit.</source>
        <translation>Please select a dept data access to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthDeptUpdateList</name>
    <message>
        <source>Edit Dept Data Access</source>
        <translation>Edit Dept Data Access</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>A piece of dept data access information  has been added successfully.</source>
        <translation>A piece of dept data access information  has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of dept data access information  has been edited successfully.</source>
        <translation>A piece of dept data access information  has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoAdd</name>
    <message>
        <source>Add Auth</source>
        <translation>Add Auth</translation>
    </message>
    <message>
        <source>Edit Auth</source>
        <translation>Edit Auth</translation>
    </message>
    <message>
        <source>A piece of auth information has been added successfully.</source>
        <translation>A piece of auth information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of auth information has been edited successfully.</source>
        <translation>A piece of auth information has been edited successfully.</translation>
    </message>
    <message>
        <source>Please input auth name.</source>
        <translation>Please input auth name.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input auth english name.</source>
        <translation>Please input auth english name.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input auth remark.</source>
        <translation>Please input auth remark.</translation>
    </message>
    <message>
        <source>Please input auth. chinese name</source>
        <translation>Please input auth. chinese name</translation>
    </message>
    <message>
        <source>Auth. chinese name can&apos;t be null,length limited in 100 characters.</source>
        <translation>Auth. chinese name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoList</name>
    <message>
        <source>Auth Number</source>
        <translation>Auth Number</translation>
    </message>
    <message>
        <source>Auth Name</source>
        <translation>Auth Name</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>Please select a auth to edit.</translation>
    </message>
    <message>
        <source>Please select a auth to delete.</source>
        <translation>Please select a auth to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a auth?</source>
        <translation>Are you sure to delete a auth?</translation>
    </message>
    <message>
        <source>A auth has been deleted successfully.</source>
        <translation>A auth has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoResourceList</name>
    <message>
        <source>Resource Name</source>
        <translation>Resource Name</translation>
    </message>
    <message>
        <source>Resource English Name</source>
        <translation>Resource English Name</translation>
    </message>
    <message>
        <source>Resource Type</source>
        <translation>Resource Type</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a auth resource to edit.</source>
        <translation>Please select a auth resource to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoWin</name>
    <message>
        <source>Auth. List</source>
        <translation>Auth. List</translation>
    </message>
    <message>
        <source>Auth. Res. List</source>
        <translation>Auth. Res. List</translation>
    </message>
</context>
<context>
    <name>YVAuthLoginHisList</name>
    <message>
        <source>Login Name</source>
        <translation>Login Name</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Log IP</source>
        <translation>Log IP</translation>
    </message>
</context>
<context>
    <name>YVAuthReportConfigAdd</name>
    <message>
        <source>Edit User Report Item</source>
        <translation>Edit User Report Item</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>Role report configure information has been added successfully.</source>
        <translation>Role report configure information has been added successfully.</translation>
    </message>
    <message>
        <source>Role report configue information has been deleted successfully.</source>
        <translation>Role report configue information has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthReportConfigList</name>
    <message>
        <source>Std Name</source>
        <translation>Std Name</translation>
    </message>
    <message>
        <source>Std Name English</source>
        <translation>Std Name English</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>Please select a auth to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthReportConfigWin</name>
    <message>
        <source>Role List</source>
        <translation>Role List</translation>
    </message>
    <message>
        <source>Role Report. List</source>
        <translation>Role Report. List</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceEdit</name>
    <message>
        <source>Edit User Resource Item</source>
        <translation>Edit User Resource Item</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>Role resource information has been added successfully.</source>
        <translation>Role resource information has been added successfully.</translation>
    </message>
    <message>
        <source>Role resource information has been deleted successfully.</source>
        <translation>Role resource information has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceList</name>
    <message>
        <source>Std Name</source>
        <translation>Std Name</translation>
    </message>
    <message>
        <source>Std Name English</source>
        <translation>Std Name English</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>Please select a auth to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceUpdateList</name>
    <message>
        <source>Edit Auth Resource</source>
        <translation>Edit Auth Resource</translation>
    </message>
    <message>
        <source>Auth Name</source>
        <translation>Auth Name</translation>
    </message>
    <message>
        <source>Resource No.</source>
        <translation>Resource No.</translation>
    </message>
    <message>
        <source>Resource Type</source>
        <translation>Resource Type</translation>
    </message>
    <message>
        <source>Resource Name</source>
        <translation>Resource Name</translation>
    </message>
    <message>
        <source>Resource Content</source>
        <translation>Resource Content</translation>
    </message>
    <message>
        <source>Resource Sort</source>
        <translation>Resource Sort</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>An auth. resource has been edited successfully.</source>
        <translation>An auth. resource has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceWin</name>
    <message>
        <source>Role List</source>
        <translation>Role List</translation>
    </message>
    <message>
        <source>Role Recource. List</source>
        <translation>Role Recource. List</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleAdd</name>
    <message>
        <source>Add Role</source>
        <translation>Add Role</translation>
    </message>
    <message>
        <source>Edit Role</source>
        <translation>Edit Role</translation>
    </message>
    <message>
        <source>A piece of role information has been added successfully.</source>
        <translation>A piece of role information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of role information has been edited successfully.</source>
        <translation>A piece of role information has been edited successfully.</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>Role Name</translation>
    </message>
    <message>
        <source>Please input role name.</source>
        <translation>Please input role name.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input role english name.</source>
        <translation>Please input role english name.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input role remark.</source>
        <translation>Please input role remark.</translation>
    </message>
    <message>
        <source>Please input role chinese name</source>
        <translation>Please input role chinese name</translation>
    </message>
    <message>
        <source>Role chinese name can&apos;t be null,length limited in 100 characters.</source>
        <translation>Role chinese name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleAuthList</name>
    <message>
        <source>Auth Number</source>
        <translation>Auth Number</translation>
    </message>
    <message>
        <source>Auth Name</source>
        <translation>Auth Name</translation>
    </message>
    <message>
        <source>Auth English Name</source>
        <translation>Auth English Name</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>Please select a auth to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleAuthUpdateList</name>
    <message>
        <source>Edit Role Auth</source>
        <translation>Edit Role Auth</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>Role Name</translation>
    </message>
    <message>
        <source>Auth. Number</source>
        <translation>Auth. Number</translation>
    </message>
    <message>
        <source>Auth. Chinese Name</source>
        <translation>Auth. Chinese Name</translation>
    </message>
    <message>
        <source>Auth. English Name</source>
        <translation>Auth. English Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>A role auth has been edited successfully.</source>
        <translation>A role auth has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleList</name>
    <message>
        <source>Role Number</source>
        <translation>Role Number</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>Role Name</translation>
    </message>
    <message>
        <source>Please select a role to edit.</source>
        <translation>Please select a role to edit.</translation>
    </message>
    <message>
        <source>Please select a role to delete.</source>
        <translation>Please select a role to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a role?</source>
        <translation>Are you sure to delete a role?</translation>
    </message>
    <message>
        <source>A role has been deleted successfully.</source>
        <translation>A role has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleMenuEdit</name>
    <message>
        <source>Edit Role Menu Item</source>
        <translation>Edit Role Menu Item</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>Role Menu information has been edited successfully.</source>
        <translation>Role Menu information has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleMenuList</name>
    <message>
        <source>Std Name</source>
        <translation>Std Name</translation>
    </message>
    <message>
        <source>Std Name English</source>
        <translation>Std Name English</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>Please select a auth to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleMenuWin</name>
    <message>
        <source>Role List</source>
        <translation>Role List</translation>
    </message>
    <message>
        <source>Role Menu. List</source>
        <translation>Role Menu. List</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleWin</name>
    <message>
        <source>Role List</source>
        <translation>Role List</translation>
    </message>
    <message>
        <source>Role Auth. List</source>
        <translation>Role Auth. List</translation>
    </message>
</context>
<context>
    <name>YVAuthSelectEmployeeWin</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Select Employee</source>
        <translation>Select Employee</translation>
    </message>
    <message>
        <source>The org can not be null.</source>
        <translation>The org can not be null.</translation>
    </message>
    <message>
        <source>Employee Code</source>
        <translation>Employee Code</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>Duties</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The employee number can not be null.</source>
        <translation>The employee number can not be null.</translation>
    </message>
</context>
<context>
    <name>YVAuthUserAdd</name>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>Edit User</translation>
    </message>
    <message>
        <source>A user has been added successfully.</source>
        <translation>A user has been added successfully.</translation>
    </message>
    <message>
        <source>A user has been edited successfully.</source>
        <translation>A user has been edited successfully.</translation>
    </message>
    <message>
        <source>Employee No</source>
        <translation>Employee No</translation>
    </message>
    <message>
        <source>Please select an employee.</source>
        <translation>Please select an employee.</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Employee Name.</source>
        <translation>Employee Name.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Login Name</translation>
    </message>
    <message>
        <source>Please input login name.</source>
        <translation>Please input login name.</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>Valid Date</translation>
    </message>
    <message>
        <source>Please select a valid date.</source>
        <translation>Please select a valid date.</translation>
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
        <source>Please input an employee number</source>
        <translation>Please input an employee number</translation>
    </message>
    <message>
        <source>An employee number can&apos;t be null,length limited in 16 characters</source>
        <translation>An employee number can&apos;t be null,length limited in 16 characters</translation>
    </message>
    <message>
        <source>Please input a login name</source>
        <translation>Please input a login name</translation>
    </message>
    <message>
        <source>A login name can&apos;t be null,length limited in 100 characters</source>
        <translation>A login name can&apos;t be null,length limited in 100 characters</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>Please input password.</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>Password Again</translation>
    </message>
    <message>
        <source>Please input password one more time.</source>
        <translation>Please input password one more time.</translation>
    </message>
    <message>
        <source>Please input a password</source>
        <translation>Please input a password</translation>
    </message>
    <message>
        <source>An employee password can&apos;t be null,length limited in 100 characters</source>
        <translation>An employee password can&apos;t be null,length limited in 100 characters</translation>
    </message>
    <message>
        <source>Please input same password</source>
        <translation>Please input same password</translation>
    </message>
    <message>
        <source>Valid Date can not late today.</source>
        <translation>Valid Date can not late today.</translation>
    </message>
</context>
<context>
    <name>YVAuthUserDetail</name>
    <message>
        <source>Failed to get the user info. detail .</source>
        <translation>Failed to get the user info. detail .</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Login Name</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>Valid Date</translation>
    </message>
    <message>
        <source>Employee Number</source>
        <translation>Employee Number</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Avalable&amp;Locked</source>
        <translation>Avalable&amp;Locked</translation>
    </message>
    <message>
        <source>IsLocked</source>
        <translation>Locked</translation>
    </message>
</context>
<context>
    <name>YVAuthUserList</name>
    <message>
        <source>Emp. Number</source>
        <translation>Emp. Number</translation>
    </message>
    <message>
        <source>Emp. Name</source>
        <translation>Emp. Name</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Login Name</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>Valid Date</translation>
    </message>
    <message>
        <source>Please select a user to edit.</source>
        <translation>Please select a user to edit.</translation>
    </message>
    <message>
        <source>User can not be null,length limited to 100 characters</source>
        <translation>User can not be null,length limited to 100 characters</translation>
    </message>
    <message>
        <source>Please select a user to delete.</source>
        <translation>Please select a user to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a user?</source>
        <translation>Are you sure to delete a user?</translation>
    </message>
    <message>
        <source>A user has been deleted successfully.</source>
        <translation>A user has been deleted successfully.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>ResetPwd</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>PsnDetail</source>
        <translation>Employee Detail</translation>
    </message>
    <message>
        <source>Please select a user.</source>
        <translation>Please select a user.</translation>
    </message>
    <message>
        <source>Employee Detail Info</source>
        <translation>Employee Detail Info</translation>
    </message>
    <message>
        <source>Please select a user to start.</source>
        <translation>Please select a user to start.</translation>
    </message>
    <message>
        <source>This user is not be locked.</source>
        <translation>This user is not be locked.</translation>
    </message>
    <message>
        <source>Are you sure to start this user?</source>
        <translation>Are you sure to start this user?</translation>
    </message>
    <message>
        <source>Please select a user to stop.</source>
        <translation>Please select a user to stop.</translation>
    </message>
    <message>
        <source>This user has been locked.</source>
        <translation>This user has been locked.</translation>
    </message>
    <message>
        <source>Are you sure to stop this user?</source>
        <translation>Are you sure to stop this user?</translation>
    </message>
    <message>
        <source>A user has been started successfully.</source>
        <translation>A user has been started successfully.</translation>
    </message>
    <message>
        <source>A user has been stoped successfully.</source>
        <translation>A user has been stoped successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthUserResetPsw</name>
    <message>
        <source>Please input new password.</source>
        <translation>Please input new password.</translation>
    </message>
    <message>
        <source>Please input new password one more time.</source>
        <translation>Please input new password one more time.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>New Password Again</source>
        <translation>New Password Again</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>Please input a password</source>
        <translation>Please input a password</translation>
    </message>
    <message>
        <source>A password can not be empty or consist of blanks only.</source>
        <translation>A password can not be empty or consist of blanks only.</translation>
    </message>
    <message>
        <source>Please input same password</source>
        <translation>Please input same password</translation>
    </message>
    <message>
        <source>Failed to edit password.</source>
        <translation>Failed to edit password.</translation>
    </message>
    <message>
        <source>Password edited successfully.</source>
        <translation>Password edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthUserRoleList</name>
    <message>
        <source>Role Number</source>
        <translation>Role Number</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>Role Name</translation>
    </message>
    <message>
        <source>Role English Name</source>
        <translation>Role English Name</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a user to edit.</source>
        <translation>Please select a user to edit.</translation>
    </message>
</context>
<context>
    <name>YVAuthUserRoleUpdateList</name>
    <message>
        <source>Edit User Role</source>
        <translation>Edit User Role</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>Role Number</source>
        <translation>Role Number</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>Role Name</translation>
    </message>
    <message>
        <source>Role English Name</source>
        <translation>Role English Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>A piece of user role information  has been edited successfully.</source>
        <translation>A piece of user role information  has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVAuthUserWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>User List</translation>
    </message>
    <message>
        <source>User Detail</source>
        <translation>User Detail</translation>
    </message>
    <message>
        <source>Login History List</source>
        <translation>Login History List</translation>
    </message>
    <message>
        <source>Include Child Department User</source>
        <translation>Include Child Department User</translation>
    </message>
    <message>
        <source>User Role List</source>
        <translation>User Role List</translation>
    </message>
    <message>
        <source>Dept Data Access List</source>
        <translation>Dept Data Access List</translation>
    </message>
</context>
<context>
    <name>YVCompanyActionConfig</name>
    <message>
        <source>Edit Company Action Resource</source>
        <translation>Edit Company Action Resource</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a user resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>A company action resource has been edited successfully.</source>
        <translation>A company action resource has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVCompanyList</name>
    <message>
        <source>Company No</source>
        <translation>Company No</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Name En</source>
        <translation>Name En</translation>
    </message>
    <message>
        <source>Name Short</source>
        <translation>Name Short</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Legal Person</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>ConfigMenu</source>
        <translation>Configure Menus</translation>
    </message>
    <message>
        <source>ConfigAction</source>
        <translation>Configure Actions</translation>
    </message>
    <message>
        <source>ConfigReport</source>
        <translation>Configure Reports</translation>
    </message>
    <message>
        <source>Please select a company to config.</source>
        <translation>Please select a company to config.</translation>
    </message>
</context>
<context>
    <name>YVCompanyMenuConfig</name>
    <message>
        <source>Edit Company Menu Resource</source>
        <translation>Edit Company Menu Resource</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a company menu resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a company menu resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>A company menu resource has been edited successfully.</source>
        <translation>A company menu resource has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVCompanyReportConfig</name>
    <message>
        <source>Edit Company Report Resource</source>
        <translation>Edit Company Report Resource</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>You didn&apos;t config a company report resource, it is no needed to save.</source>
        <translation>You didn&apos;t config a company report resource, it is no needed to save.</translation>
    </message>
    <message>
        <source>A company report resource has been edited successfully.</source>
        <translation>A company report resource has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVCompanyResourceWin</name>
    <message>
        <source>Company List</source>
        <translation>Company List</translation>
    </message>
</context>
</TS>
