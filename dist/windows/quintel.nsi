; SPDX-License-Identifier: MIT
; The Windows installer: Quintel for the current user alone, without administrator rights.
; makensis -DVERSION=1.0.0 -DCOPYRIGHT=... -DEXE=path/quintel.exe -DOUTFILE=path/setup.exe
; quintel.nsi (the target windows_package runs it). /S installs and uninstalls silently.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT Quintel
!define PUBLISHER Orvell
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define ICON "${__FILEDIR__}/../../assets/icon/quintel.ico"

Name "${PRODUCT}"
; At the foot of every page, the installer's and the uninstaller's: our name, not the tool's.
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The user's own programs folder, where per-user installs belong; nothing is written
; outside the user's profile.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=1031 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1031 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1031 FileDescription "${PRODUCT} ${VERSION} installieren"
VIAddVersionKey /LANG=1031 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1031 LegalCopyright "${COPYRIGHT}"

!include MUI2.nsh
!include FileFunc.nsh
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Beside the finish page, drawn by tools/cardart.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/../../assets/installer/welcome.bmp"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quintel.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE German

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=quintel.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quintel.exe"

  ; The entry in the user's list of installed programs.
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\quintel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; The record under HKCU\Software\Orvell\Quintel stays: a player who installs again finds it.
Section Uninstall
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\quintel.exe"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: the player may have put files of their own there.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
