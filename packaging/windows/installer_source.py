#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the WiX source of the Windows installer (for wixl) to standard output.

    installer_source.py FOLDER VERSION JAPANESE

FOLDER is the unpacked program folder (the zip's), VERSION the project's version; the files are
named relative to the working folder, where wixl is to be run (it takes no absolute paths). wixl 0.101
stores no text beyond ASCII, so the Japanese texts (the shortcuts' names and descriptions, the
file type's name) are written with ASCII stand-ins, and JAPANESE receives the SQL updates, one
a line, that put them in once the database's code page is UTF-8 (scripts/windows-package runs
them with msibuild).

The installer puts the folder, as it is, in %LOCALAPPDATA%\\Programs\\Azimira for the user alone
(no administrator needed), adds Start-menu shortcuts for the window and the field book, makes
the field book the program for its files (a type of its own, with its own icon, offered for
.json files, whose last extension Windows goes by), and appears in Apps & Features with its
version. Uninstalling removes all of it; the field book's settings (HKCU\\Software\\Azimira)
and the user's own files stay. The upgrade code never changes, so a newer installer replaces
an older one; every id is derived from the file's path, so two runs on the same folder give
the same source.
"""

import hashlib
import os
import sys
import uuid
from pathlib import Path
from xml.sax.saxutils import quoteattr

UPGRADE_CODE = "C5CF9A97-110F-4E48-9FE4-A2D87A674D38"
# The namespace of the components' GUIDs: one GUID per installed path, the same in every
# version, as Windows Installer's component rules want.
COMPONENTS = uuid.UUID(UPGRADE_CODE)
PROG_ID = "Azimira.FieldBook"
REGISTRY = r"Software\Azimira\Installer"


def ident(kind: str, path: str) -> str:
    return kind + hashlib.sha1(path.encode("utf-8")).hexdigest()[:24].upper()


def guid(path: str) -> str:
    return str(uuid.uuid5(COMPONENTS, path)).upper()


def attributes(**values: str) -> str:
    return " ".join(f"{key}={quoteattr(value)}" for key, value in values.items())


def main() -> int:
    folder = Path(sys.argv[1])
    version = sys.argv[2]
    lines: list[str] = []
    components: list[str] = []
    updates: list[str] = []

    def japanese(table: str, key: str, column: str, text: str, stand_in: str = "-") -> str:
        quoted = text.replace("'", "''")
        updates.append(f"UPDATE `{table}` SET `{column}` = '{quoted}' WHERE `{table}` = '{key}'")
        return stand_in

    def emit(depth: int, text: str) -> None:
        lines.append("  " * depth + text)

    def directory(path: Path, relative: str, depth: int) -> None:
        for entry in sorted(path.iterdir(), key=lambda p: p.name):
            name = f"{relative}/{entry.name}" if relative else entry.name
            if entry.is_dir():
                emit(depth, f"<Directory {attributes(Id=ident('D', name), Name=entry.name)}>")
                directory(entry, name, depth + 1)
                # Removed on uninstall, empty or with what the programs left in it.
                emit(depth + 1, f"<Component {attributes(Id=ident('R', name), Guid=guid(name + '/'))}>")
                emit(depth + 2, f"<RemoveFolder {attributes(Id=ident('X', name), On='uninstall')}/>")
                emit(depth + 2, "<RegistryValue " + attributes(
                    Root="HKCU", Key=REGISTRY + "\\Folders", Name=name, Type="integer", Value="1",
                    KeyPath="yes") + "/>")
                emit(depth + 1, "</Component>")
                components.append(ident("R", name))
                emit(depth, "</Directory>")
            else:
                emit(depth, f"<Component {attributes(Id=ident('C', name), Guid=guid(name))}>")
                emit(depth + 1, "<File " + attributes(
                    Id=ident("F", name), Name=entry.name, Source=os.path.relpath(entry), KeyPath="yes") + "/>")
                emit(depth, "</Component>")
                components.append(ident("C", name))

    emit(0, '<?xml version="1.0" encoding="utf-8"?>')
    emit(0, '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">')
    emit(1, "<Product " + attributes(
        Id=guid("product " + version), Name="Azimira", Language="1041", Codepage="65001",
        Version=version, Manufacturer="The Azimira developers", UpgradeCode=UPGRADE_CODE) + ">")
    emit(2, "<Package " + attributes(
        InstallerVersion="500", Compressed="yes", InstallScope="perUser",
        Languages="1041", SummaryCodepage="65001",
        Description=f"Azimira {version}", Manufacturer="The Azimira developers",
        Comments="True north from one observation of the sun") + "/>")
    emit(2, '<MajorUpgrade DowngradeErrorMessage="A newer version of Azimira is installed."/>')
    emit(2, '<Media Id="1" Cabinet="azimira.cab" EmbedCab="yes"/>')
    emit(2, f'<Icon Id="azimira.ico" SourceFile={quoteattr(os.path.relpath(folder / "azimira.exe"))}/>')
    emit(2, '<Property Id="ARPPRODUCTICON" Value="azimira.ico"/>')
    emit(2, '<Property Id="ARPNOMODIFY" Value="1"/>')
    emit(2, '<Directory Id="TARGETDIR" Name="SourceDir">')
    emit(3, '<Directory Id="LocalAppDataFolder">')
    emit(4, '<Directory Id="ProgramsFolderOfTheUser" Name="Programs">')
    emit(5, '<Directory Id="INSTALLDIR" Name="Azimira">')
    directory(folder, "", 6)
    emit(6, f"<Component {attributes(Id='Installation', Guid=guid('installation'))}>")
    emit(7, '<RemoveFolder Id="RemoveInstallFolder" On="uninstall"/>')
    emit(7, "<RegistryValue " + attributes(
        Root="HKCU", Key=REGISTRY, Name="Folder", Type="string", Value="[INSTALLDIR]",
        KeyPath="yes") + "/>")
    emit(6, "</Component>")
    components.append("Installation")
    emit(5, "</Directory>")
    emit(4, "</Directory>")
    emit(3, "</Directory>")

    # The Start menu's folder, with the two window programs.
    emit(3, '<Directory Id="ProgramMenuFolder">')
    emit(4, '<Directory Id="MenuFolder" Name="Azimira">')
    emit(5, f"<Component {attributes(Id='Shortcuts', Guid=guid('shortcuts'))}>")
    for shortcut, target, description in (
        ("真北測定", "azimira.exe", "太陽の観測から真北を求めます"),
        ("観測簿", "azimira-fieldbook.exe", "太陽の複数の観測を整約し、計算簿を印刷します"),
    ):
        key = ident("S", target)
        # A short name (8.3) and the long one, as the Shortcut table's names are.
        short = target.split(".")[0].replace("-", "")[:8].upper()
        emit(6, "<Shortcut " + attributes(
            Id=key, Name=japanese("Shortcut", key, "Name", f"{short}|{shortcut}", short),
            Description=japanese("Shortcut", key, "Description", description),
            Target=f"[INSTALLDIR]{target}", WorkingDirectory="INSTALLDIR") + "/>")
    emit(6, '<RemoveFolder Id="RemoveMenuFolder" On="uninstall"/>')
    emit(6, "<RegistryValue " + attributes(
        Root="HKCU", Key=REGISTRY, Name="Shortcuts", Type="integer", Value="1",
        KeyPath="yes") + "/>")
    emit(5, "</Component>")
    components.append("Shortcuts")
    emit(4, "</Directory>")
    emit(3, "</Directory>")
    emit(2, "</Directory>")

    # The field book's files: a type of their own, opened with the file's path and shown with
    # the second icon of azimira-fieldbook.exe, and offered in Open with for .json files.
    fieldbook = "[INSTALLDIR]azimira-fieldbook.exe"
    # (wixl 0.101 fails on a value whose Japanese text follows Latin letters.)
    type_name = "観測簿（Azimira）"
    classes = r"Software\Classes"
    values = [
        (f"{classes}\\{PROG_ID}", "", type_name),
        (f"{classes}\\{PROG_ID}", "FriendlyTypeName", type_name),
        (f"{classes}\\{PROG_ID}\\DefaultIcon", "", f"\"{fieldbook}\",1"),
        (f"{classes}\\{PROG_ID}\\shell\\open\\command", "", f"\"{fieldbook}\" \"%1\""),
        (f"{classes}\\.azfb.json", "", PROG_ID),
        (f"{classes}\\.azfb.json", "Content Type", "application/x-azimira-fieldbook"),
        (f"{classes}\\.json\\OpenWithProgids", PROG_ID, ""),
        (f"{classes}\\Applications\\azimira-fieldbook.exe", "FriendlyAppName", type_name),
        (f"{classes}\\Applications\\azimira-fieldbook.exe\\SupportedTypes", ".json", ""),
    ]
    emit(2, '<DirectoryRef Id="INSTALLDIR">')
    emit(3, f"<Component {attributes(Id='FileType', Guid=guid('file type'))}>")
    emit(4, "<RegistryValue " + attributes(
        Root="HKCU", Key=REGISTRY, Name="FileType", Type="integer", Value="1",
        KeyPath="yes") + "/>")
    for key, name, value in values:
        row = ident("G", f"{key}\\{name}")
        if not value.isascii():
            value = japanese("Registry", row, "Value", value)
        emit(4, "<RegistryValue " + attributes(
            Id=row, Root="HKCU", Key=key, Name=name, Type="string", Value=value) + "/>")
    emit(3, "</Component>")
    emit(2, "</DirectoryRef>")
    components.append("FileType")

    emit(2, '<Feature Id="Azimira" Level="1" Title="Azimira">')
    for component in components:
        emit(3, f'<ComponentRef Id="{component}"/>')
    emit(2, "</Feature>")
    emit(1, "</Product>")
    emit(0, "</Wix>")
    sys.stdout.write("\n".join(lines) + "\n")
    Path(sys.argv[3]).write_text("\n".join(updates) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
