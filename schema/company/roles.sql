-- Owner: users, rights and settings
-- The role names, kept in the company file only.

-- Read only: the role names the user master offers; 3 alone passes the administrator check.
CREATE TABLE RoleMaster (
    RoleID      INTEGER,
    RoleName    TEXT(50)
);
INSERT INTO RoleMaster (RoleID, RoleName) VALUES (1, 'USER');
INSERT INTO RoleMaster (RoleID, RoleName) VALUES (2, 'SUPERVISOR');
INSERT INTO RoleMaster (RoleID, RoleName) VALUES (3, 'ADMINISTRATOR');
